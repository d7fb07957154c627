import QtQuick
import Quinmora
import "../kit"

Tappable {
    id: hall

    required property Item piece
    property alias text: name.text
    property bool lockable: false

    x: piece.x; y: piece.y; width: piece.width; height: piece.height
    sinks: false

    Item {
        id: board
        objectName: "img_txt"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: name.width + 40; height: 44

        Repeater {
            model: [18, board.width - 21]

            Rectangle { required property real modelData; x: modelData; y: -9; width: 3; height: 12; color: Theme.cinnabar }
        }
        RoundedBox {
            anchors.fill: parent
            radius: 6
            color: "#22343A"
            border { width: 2; color: Theme.gold }

            // The board blinks by fading a red over its own colour, which repaints it without drawing its
            // corners anew.
            RoundedBox {
                anchors { fill: parent; margins: 2 }
                radius: 4
                color: "#A93A2A"
                opacity: pulse.wave
                visible: pulse.running
            }

            RoundedBox {
                anchors { fill: parent; margins: 4 }
                radius: 3
                color: "transparent"
                border { width: 1; color: "#70C9A24B" }
            }
        }
        Label {
            id: name

            property bool shanshuo: false  // blinks: something waits in this hall

            objectName: "Text"
            anchors.centerIn: parent
            color: "#FBEBB8"
        }
        Pulse { id: pulse; running: name.shanshuo; period: 1.5; ground: true }
    }
    TipDot { x: board.x + board.width - 14; y: board.y - 8 }
    Picture {
        objectName: "lock"
        anchors.centerIn: parent
        width: 64; height: 64
        sprite: "art/ui/button/lock"
        visible: hall.lockable
    }
}
