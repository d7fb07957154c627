import QtQuick
import Quinmora
import "../kit"

Modal {
    Scroll {
        objectName: "img_back"
        height: 1000
        title: Notice.Chronicle

        LongList {
            id: list
            anchors { fill: parent; topMargin: Theme.gap }
            spacing: 0

            Template {
                Item {
                    width: list.cellWidth
                    height: line.height + 20
                    // A line is shown whole or not at all, never cut through by an edge of the list.
                    opacity: y >= list.contentY - 0.5 && y + height <= list.contentY + list.height + 0.5 ? 1 : 0

                    Paragraph { id: line; objectName: "record"; y: 10; width: parent.width; size: Theme.smallText }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }
                }
            }
        }
    }
}
