import QtQuick
import Quinmora

// "scroll/grid": a list that RowList fills from the Template inside it. A row is `cellWidth` wide.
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
        Grid {
            id: grid

            property int rowCount: 0

            objectName: "grid"
            parent: list.contentItem
            x: 2
            columns: 1
            spacing: 8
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
