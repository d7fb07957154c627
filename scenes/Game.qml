import QtQuick
import "kit"
import "frame"
import "messages"
import "shop"

Group {
    Group {
        objectName: "Canvas"

        Group {
            objectName: "UI"

            // The game view, which blurs behind open windows.
            Group {
                Rectangle { anchors.fill: parent; color: Theme.paper }
            }

            Group {
                // Frame.

                // World.

                // Disciples.

                // Items.

                // Halls.

                // Crafts.

                // Events.

                // Offers.

                ShopWindow {}
                RecordWindow {}
                RewardWindow {}
            }

            ActionPicture {}
            Tips {}
            Gains {}
            MessageLines {}
        }
    }
}
