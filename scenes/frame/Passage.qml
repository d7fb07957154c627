import QtQuick
import "../kit"

// The way to the world map and the way back, which both stand on the last place of the function bar.
IconButton {
    x: 616; y: parent.height - 114
    width: 88
}
