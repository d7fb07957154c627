import QtQuick
import Quinmora
import "../kit"

// It takes no taps: when no video was ready, the player can ask again without sitting out its time.
RoundedBox {
    objectName: "ui_netrequest"
    anchors.horizontalCenter: parent.horizontalCenter
    y: 170; width: row.width + 64; height: 96
    radius: 20
    color: Theme.ink
    border { width: 2; color: Theme.gold }
    visible: false

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 20

        Spinner {}
        Label { objectName: "tip"; height: 56; size: 28; color: Theme.paper }
    }
}
