import QtQuick
import Quinmora
import "../../scenes/kit"

Group {
    Group {
        objectName: "panel"

        ScrollList {
            id: list
            width: 400; height: 300

            Template { Button { width: list.cellWidth } }
        }
        Toggle { objectName: "toggle"; y: 400 }
        LongList {
            id: shelf
            objectName: "shelf"
            x: 420; width: 280; height: 300
            columns: 2

            Template { Button { width: shelf.cellWidth } }
        }
        Input { y: 500 }
        Rectangle {
            id: box
            objectName: "box"

            signal slide

            onSlide: sliding.start()
            NumberAnimation { id: sliding; target: box; property: "x"; from: 0; to: 100; duration: 1000 }
        }
    }
    Modal { objectName: "cover" }
    Lazy {
        objectName: "later"

        Modal {
            Button { objectName: "go"; text: "go" }
            Label { objectName: "words"; y: 100; text: "first" }
        }
    }
    Lazy { objectName: "soon"; ahead: true; Modal {} }
    Lazy { objectName: "sooner"; ahead: true; Modal {} }
}
