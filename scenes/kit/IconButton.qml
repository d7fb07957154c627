import QtQuick
import Quinmora

// A picture on a round medallion, with a caption below it if it has one.
Tappable {
    property alias sprite: picture.sprite
    property alias text: caption.text

    width: Theme.touch
    height: caption.text === "" ? width : width + 18

    RoundedBox {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 3; width: parent.width - 6; height: width
        radius: width / 2
        color: Theme.paperLight
        border { width: 3; color: Theme.gold }

        Picture {
            id: picture
            anchors { fill: parent; margins: 6 }
        }
    }
    RoundedBox {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: caption.width + 14; height: 28
        radius: 8
        color: Theme.inkGlass
        visible: caption.text !== ""

        Label {
            id: caption
            objectName: "Text"
            anchors.centerIn: parent
            size: Theme.smallText
            color: Theme.paper
        }
    }
}
