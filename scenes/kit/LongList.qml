import QtQuick
import Quinmora

// "scroll/grid": a list that may grow long. RowList keeps rows only for the entries in sight and places them
// itself, so the grid is a plain item as high as all the entries together. A row is `cellWidth` wide.
Scroller {
    id: list

    default property alias rows: grid.data
    property alias columns: grid.columns
    property alias spacing: grid.spacing
    property alias emptyText: empty.text
    property alias rowCount: grid.rowCount
    readonly property real cellWidth: Math.floor((width - 8 - spacing * (columns - 1)) / columns)

    objectName: "scroll"
    contentHeight: grid.height
    onVisibleChanged: if (visible) contentY = 0

    data: [
        Item {
            id: grid

            property int rowCount: 0
            property int columns: 1
            property real spacing: 8
            property int wantedTag: 0  // whose row `reveal` brings into sight

            signal reveal

            objectName: "grid"
            parent: list.contentItem
            x: 2
            width: list.width - 4
        },
        Label {
            id: empty
            parent: list
            anchors.centerIn: parent
            visible: grid.rowCount === 0
            text: Notice.EmptyList
            color: Theme.faded
        }
    ]
}
