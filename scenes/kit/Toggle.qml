import QtQuick
import Quinmora

// A caption with a switch at its right.
Tappable {
    id: toggle

    property bool on: false
    property alias text: caption.text

    width: 400
    height: Theme.touch
    sinks: false
    onAboutToTap: on = !on

    Label {
        id: caption
        width: parent.width - track.width - Theme.gap
        height: parent.height
        size: 28
    }
    RoundedBox {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 92; height: 46
        radius: 23
        color: toggle.on ? Theme.malachite : "#B9AD92"
        border { width: 2; color: Theme.ink }

        RoundedBox {
            x: toggle.on ? parent.width - width - 5 : 5
            y: 5; width: 36; height: 36
            radius: 18
            color: Theme.paperLight
            border { width: 3; color: Theme.gold }

            Behavior on x { enabled: toggle.visible; NumberAnimation { duration: 120 } }
        }
    }
}
