import QtQuick
import Quinmora

// A person on a jade ground: one picture, "icon", or the seven layers of a face, from the robe up.
RoundedBox {
    property bool mirrored: false
    property bool upsideDown: false

    objectName: "icon"
    width: 104
    height: width
    radius: 6
    color: Theme.jade
    border { width: 2; color: Theme.bronze }

    Layer { objectName: "icon" }
    Layer { objectName: "5" }
    Layer { objectName: "6" }
    Layer { objectName: "0" }
    Layer { objectName: "3" }
    Layer { objectName: "2" }
    Layer { objectName: "1" }
    Layer { objectName: "4" }
}
