import QtQuick
import Quinmora
import "../kit"

// A department's "head" and "elder" cards, side by side. The class PostPanel fills them. Children given here
// lie on the head's card.
Item {
    id: panel

    default property alias headExtras: head.data
    property alias headTitle: headTitle.text
    property alias headTappable: headSeat.enabled

    width: parent.width
    height: 212

    data: [
        Card {
            id: head
            objectName: "head"
            width: 232; height: panel.height

            Title { id: headTitle; text: Msg.PostHead }
            Tappable {
                id: headSeat
                objectName: "back_icon"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 42; width: 88; height: 88

                Portrait { width: parent.width }
            }
            Label {
                objectName: "name"
                y: 132; width: parent.width; height: 48
                centred: true
                size: Theme.smallText
            }
            Bonus {}
        },
        Card {
            objectName: "elder"
            anchors { left: head.right; leftMargin: 8; right: panel.right }
            height: panel.height

            Title { text: Msg.PostElder }
            Group {
                objectName: "scroll"

                Row {
                    id: seats

                    property int rowCount: 1

                    objectName: "grid"
                    x: 4; y: 42; width: parent.width - 8
                    spacing: 4

                    Template {
                        Seat { width: Math.floor((seats.width + seats.spacing) / seats.rowCount) - seats.spacing }
                    }
                }
            }
            Bonus {}
        }
    ]
}
