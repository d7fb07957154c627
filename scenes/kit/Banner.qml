import QtQuick
import Quinmora

// A painting across the top of a window.
Picture {
    width: parent.width
    height: 160
    fillMode: Picture.Cover

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border { width: 2; color: Theme.bronze }
    }
}
