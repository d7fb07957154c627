import QtQuick
import Quinmora
import "../kit"

// A ring of light that widens among sparks, each time that "fx" plays.
Item {
    id: blessing

    property color tint: Theme.gold

    visible: false
    onVisibleChanged: if (!visible) sparks.progress = 1

    RoundedBox {
        anchors.centerIn: parent
        width: 60 + 260 * Math.sqrt(sparks.progress); height: width
        radius: width / 2
        color: Qt.alpha(blessing.tint, 0.3)
        border { width: 6; color: blessing.tint }
        opacity: 1 - sparks.progress
    }
    Burst { id: sparks; reach: 150; sparks: 14; duration: 1100 }
}
