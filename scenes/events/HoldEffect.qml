import QtQuick
import "../kit"

// The sparks of a held button, which fly from this item's position.
Item {
    objectName: "fx_click"
    visible: false

    Burst { reach: 210; sparks: 16; duration: 1100 }
}
