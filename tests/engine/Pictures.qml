import QtQuick
import Quinmora

// The same drawing as the canvas shows it, and under a scale of its parent's.
Item {
    Picture { objectName: "still"; x: 10; y: 10; width: 72; height: 72; sprite: "art/ui/kit/close" }
    Item {
        objectName: "pressed"
        x: 200; y: 10
        transformOrigin: Item.TopLeft

        Picture { width: 72; height: 72; sprite: "art/ui/kit/close" }
    }
}
