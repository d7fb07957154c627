import QtQuick
import Quinmora

// A slider that only shows: `value` runs from 0 to 1.
RoundedBox {
    property real value: 0
    property color tint: Theme.malachite

    objectName: "Slider"
    width: 200
    height: 18
    radius: height / 2
    color: "#D2C5A4"
    border { width: 1; color: Theme.wood }

    RoundedBox {
        x: 2; y: 2
        width: Math.round((parent.width - 4) * parent.value)
        height: parent.height - 4
        radius: height / 2
        color: parent.tint
    }
}
