import QtQuick
import "../kit"

IconButton {
    width: 80
    visible: false

    TipDot { x: parent.width - 24; y: 2 }
}
