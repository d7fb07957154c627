import QtQuick
import Quinmora

// Says that something waits behind its button.
RoundedBox {
    objectName: "tip"
    x: parent.width - 20; y: -2
    z: 1
    width: 22; height: 22
    radius: 11
    color: "#D2452F"
    border { width: 3; color: Theme.paperLight }
    visible: false
}
