import QtQuick
import Quinmora

Tappable {
    objectName: "btn_help"
    width: Theme.touch
    height: Theme.touch

    RoundedBox {
        anchors.centerIn: parent
        width: 46; height: 46
        radius: 23
        color: Theme.azurite
        border { width: 3; color: Theme.gold }

        Label {
            anchors.centerIn: parent
            text: "?"
            size: Theme.largeText
            font.bold: true
            color: Theme.paperLight
        }
    }
}
