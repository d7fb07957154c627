import QtQuick
import "../kit"

IconButton {
    y: 14; width: 88

    TipDot { x: parent.width - 26; y: 2 }
}
