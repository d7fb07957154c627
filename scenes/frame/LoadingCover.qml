import QtQuick
import Quinmora
import "../kit"

// What the player sees, and cannot tap through, while a scene is on its way.
Group {
    objectName: "loading"

    Shield {}
    Painting { sprite: "art/scene/boot"; kept: false }
    Lettering { y: parent.height / 2 - 230 }
    Label {
        id: words
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -20 }
        y: parent.height / 2 + 90
        text: Msg.Loading
        color: Theme.faded
    }
    Pulse { id: pulse }
    Row {
        anchors { left: words.right; leftMargin: 8; verticalCenter: words.verticalCenter }
        spacing: 6

        Repeater {
            model: 3

            RoundedBox {
                required property int index

                width: 8; height: 8
                radius: 4
                color: pulse.phase * 4 >= index + 1 ? Theme.cinnabar : Theme.line
            }
        }
    }
}
