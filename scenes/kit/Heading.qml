import QtQuick
import Quinmora

// The title of a section, between two flourishes.
Item {
    property alias text: caption.text

    width: parent.width
    height: 44

    Label {
        id: caption
        anchors.centerIn: parent
        size: 28
        color: Theme.azurite
    }
    Picture {
        anchors { right: caption.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 100; height: 20
        sprite: "art/ui/kit/flourish"
    }
    Picture {
        anchors { left: caption.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 100; height: 20
        sprite: "art/ui/kit/flourish"
        mirrored: true
    }
}
