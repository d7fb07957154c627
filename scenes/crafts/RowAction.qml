import QtQuick
import Quinmora
import "../kit"

// Says what a tap on its row will do. It looks like a button, but the whole row takes the tap.
RoundedBox {
    property alias text: caption.text

    width: 108; height: 48
    radius: 12
    color: "#A93A2A"
    border { width: 2; color: Theme.gold }

    Label { id: caption; anchors.centerIn: parent; color: Theme.paperLight }
}
