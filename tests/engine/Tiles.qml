import QtQuick
import Quinmora

// A painting as large as the sect view's, which is drawn in tiles, and one that its parent scales.
Item {
    Picture { objectName: "painting"; y: -160; width: 720; height: 1600; sprite: "art/scene/sect/mountain" }
    Item {
        objectName: "zoomed"
        transformOrigin: Item.TopLeft
        visible: false

        Picture { y: -160; width: 720; height: 1600; sprite: "art/scene/sect/mountain" }
    }
}
