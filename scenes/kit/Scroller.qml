import QtQuick
import Quinmora

// A view that scrolls up and down when its content is higher than it, and then shows a thumb.
Flickable {
    id: view

    clip: true
    contentWidth: width
    interactive: contentHeight > height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    onContentHeightChanged: if (!moving) returnToBounds()

    RoundedBox {
        parent: view
        anchors.right: parent.right
        y: view.visibleArea.yPosition * view.height
        width: 5; height: view.visibleArea.heightRatio * view.height
        radius: 2
        color: "#805A3A26"
        visible: view.interactive
    }
}
