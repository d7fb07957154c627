import QtQuick
import Quinmora
import "../kit"

// Chooses a whole number from 0 to `lastStep` by a tap or a drag. Its caption is the child "Text".
MouseArea {
    id: slider

    property int value: 0
    property int lastStep: 1

    function follow(x) {
        value = Math.max(0, Math.min(lastStep, Math.round((x - track.x) / track.width * lastStep)))
    }

    width: parent.width
    height: Theme.touch
    cursorShape: Qt.PointingHandCursor
    onPressed: mouse => { mouse.accepted = mouse.x > caption.width; if (mouse.accepted) follow(mouse.x) }
    onPositionChanged: mouse => follow(mouse.x)

    Label { id: caption; objectName: "Text"; x: 16; width: 190; height: parent.height }
    Bar {
        id: track
        x: 232; width: parent.width - x - 38; height: 14
        anchors.verticalCenter: parent.verticalCenter
        value: slider.value / slider.lastStep

        Repeater {
            model: slider.lastStep + 1

            Rectangle {
                required property int index

                x: index / slider.lastStep * track.width - 1; y: 18; width: 2; height: 8
                color: Theme.line
            }
        }
        RoundedBox {
            x: track.value * track.width - radius
            anchors.verticalCenter: parent.verticalCenter
            width: 44; height: 44
            radius: 22
            color: Theme.paperLight
            border { width: 4; color: Theme.gold }

            RoundedBox { anchors.centerIn: parent; width: 18; height: 18; radius: 9; color: Theme.malachite }
        }
    }
}
