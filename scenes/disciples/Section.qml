import QtQuick
import Quinmora
import "../kit"

Card {
    id: section

    default property alias template: list.rows
    property alias caption: caption.text
    property alias emptyText: list.emptyText

    height: 128

    data: [
        Label { id: caption; x: 14; y: 4; height: 34; size: 24; color: Theme.azurite },
        ScrollList {
            id: list
            anchors { fill: parent; leftMargin: 8; topMargin: 40; bottomMargin: 8 }
            spacing: 6
            columns: Math.floor(width / 82)
            emptyText: Notice.NoneHeld
        }
    ]
}
