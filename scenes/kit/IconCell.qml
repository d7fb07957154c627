import QtQuick
import Quinmora

// A thing on its backdrop: "icon", with "count" in the corner. Its `color` is the thing's quality.
Tappable {
    property alias color: backdrop.color
    property alias backdropName: backdrop.objectName
    property alias sprite: picture.sprite

    width: 104
    height: width

    RoundedBox {
        id: backdrop
        anchors.fill: parent
        radius: 14
        color: Theme.paperLight
        border { width: 2; color: Theme.wood }

        Rectangle {
            anchors { fill: parent; margins: 4 }
            radius: 10
            gradient: Gradient {
                GradientStop { position: 0; color: "#70FFFFFF" }
                GradientStop { position: 1; color: "#10FFFFFF" }
            }
        }
    }
    Picture {
        id: picture
        objectName: "icon"
        anchors { fill: parent; margins: 7 }
    }
    RoundedBox {
        anchors { fill: count; leftMargin: -6; rightMargin: -6 }
        radius: 8
        color: Theme.inkGlass
        visible: count.visible && count.text !== ""
    }
    Label {
        id: count
        objectName: "count"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 9; bottomMargin: 3 }
        height: 26
        size: Theme.smallText
        color: Theme.paper
    }
}
