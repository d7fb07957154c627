import QtQuick
import Quinmora

// A painting whose fills are long, shown or hidden with its parent, beside one that is not.
Item {
    Item {
        objectName: "map"
        visible: false

        Picture { width: 200; height: 200; sprite: "art/ui/kit/close"; longFills: true }
    }
    Picture { width: 72; height: 72; sprite: "art/ui/kit/close" }
}
