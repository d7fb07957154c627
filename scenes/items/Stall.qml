import QtQuick
import Quinmora
import "../kit"

// One kind of draw: a glimpse of what it may bring, its price, and the way to it by an ad.
Card {
    property alias buttonName: paid.objectName
    property alias text: paid.text
    property alias sprite: prize.sprite
    property alias leftSprite: left.sprite
    property alias rightSprite: right.sprite

    width: 304; height: 440

    Rectangle {
        x: 12; y: 12; width: 280; height: 206
        radius: 8
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.azurite }
            GradientStop { position: 1; color: "#7FA594" }
        }

        Picture { id: left; x: 8; y: 14; width: 104; height: 104; rotation: -10 }
        Picture { id: right; x: 168; y: 14; width: 104; height: 104; rotation: 10 }
        Picture { id: prize; x: 62; y: 46; width: 156; height: 156 }
    }
    Button {
        id: paid
        x: 24; y: 276; width: 256
        kind: Button.Main

        Chip {
            objectName: "cost"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 6 }
            sprite: "art/ui/money/gem"
        }
    }
    Button {
        objectName: paid.objectName + "_ad"
        x: 24; y: 354; width: 256
        kind: Button.Quiet

        Note { objectName: "adplay"; sprite: "art/ui/button/play"; label.text: Msg.WatchAd }
        Note { objectName: "adcooldown"; sprite: "art/ui/button/hourglass"; label.objectName: "time" }
        Label { objectName: "state"; width: parent.width; height: 68; centred: true; color: Theme.faded }
    }
}
