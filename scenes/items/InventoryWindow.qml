import QtQuick
import Quinmora
import "../kit"

Modal {
    Scroll {
        id: frame

        // As many whole rows as fit, so that no name is cut at the list's edge.
        readonly property int rowHeight: 170
        readonly property int rowsHeight: Theme.wholeRows(1160 - 124 - shelves.y - footer.height, rowHeight, shelves.spacing)

        objectName: "window"
        height: shelves.y + Math.max(330, Math.min(shelves.contentHeight, rowsHeight)) + footer.height + 124
        titleName: "title"

        Label {
            objectName: "tip"
            y: 4; width: parent.width; height: 48
            centred: true
            size: 24
            color: Theme.faded
        }
        Group {
            objectName: "img_back"

            LongList {
                id: shelves
                y: 60; width: parent.width; height: parent.height - y - footer.height
                columns: 4

                Template {
                    Tappable {
                        property alias color: cell.color

                        width: shelves.cellWidth; height: frame.rowHeight

                        IconCell {
                            id: cell
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 108
                            enabled: false
                        }
                        Paragraph {
                            objectName: "name"
                            y: 112; width: parent.width
                            centred: true
                            size: Theme.smallText
                            lineHeight: 1
                        }
                    }
                }
            }
        }
        Item {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width; height: dismantle.visible ? 92 : 0

            Button {
                id: dismantle
                objectName: "btn_dismantle"
                anchors.centerIn: parent
                width: 240
                text: Notice.DismantleArtefacts
            }
        }
    }
}
