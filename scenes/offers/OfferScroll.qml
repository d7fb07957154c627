import QtQuick
import Quinmora
import "../kit"

// The frame of a small offer: an emblem on a painting, and below it a centred column of whatever it holds.
Scroll {
    default property alias rows: column.data
    property alias painting: banner.sprite
    property alias emblem: emblem.sprite

    objectName: "window"
    width: 640
    height: column.y + column.height + 140

    content: [
        Banner { id: banner; height: 180 },
        RoundedBox {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80; width: 156; height: 156
            radius: 78
            color: Theme.paperLight
            border { width: 4; color: Theme.gold }

            Picture { id: emblem; anchors { fill: parent; margins: 18 } }
        },
        Column {
            id: column
            y: 256; width: parent.width
            spacing: 20
        }
    ]
}
