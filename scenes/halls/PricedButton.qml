import QtQuick
import Quinmora
import "../kit"

// A button with its price on it.
Button {
    id: button

    property alias chip: price

    width: 274
    label { x: 14; width: price.x - 18 }

    Chip {
        id: price
        x: button.width - width - 14; y: 16
        labelName: "cost"
    }
}
