import QtQuick
import Quinmora
import "../kit"

Modal {
    Scroll {
        objectName: "window"
        title: Msg.SiteLostWhirlpool
        // As high as the whole rows that fit, so that no row in sight is cut by the footer.
        height: 124 + list.y + list.height + 8 + call.height

        Group {
            objectName: "img_back"

            Banner { id: banner; sprite: "art/scene/banner/sea" }
            Paragraph {
                id: lore
                anchors { top: banner.bottom; topMargin: 8 }
                width: parent.width
                text: Msg.KunLadderInfo
                size: Theme.smallText
                color: Theme.faded
            }
            Item {
                id: list

                property int beaten: 0

                signal showNext

                objectName: "list"
                anchors { top: lore.bottom; topMargin: 6 }
                width: parent.width
                height: Theme.wholeRows(1160 - 124 - y - 8 - call.height, steps.rowHeight, steps.spacing)
                // The last one beaten stays in sight above the one whose turn it is.
                onShowNext: steps.showRow(beaten - 1)

                ScrollList {
                    id: steps

                    readonly property int rowHeight: 188

                    function showRow(row) {
                        const pitch = rowHeight + spacing
                        contentY = Math.max(0, Math.min(row * pitch, rowCount * pitch - spacing - height))
                    }

                    anchors.fill: parent
                    contentHeight: rowCount * (rowHeight + spacing) - spacing

                    Template {
                        SeaLadderStep { width: steps.cellWidth; height: steps.rowHeight }
                    }
                }
            }
            Stat {
                objectName: "present"
                anchors.verticalCenter: call.verticalCenter
                x: 8; width: 190
                caption: Notice.DisciplesAtWhirlpool
            }
            Button {
                objectName: "btn_view"
                anchors { right: call.left; rightMargin: Theme.gap; bottom: parent.bottom }
                text: Msg.ViewDisciples
            }
            Button {
                id: call
                objectName: "btn_call"
                anchors { right: parent.right; bottom: parent.bottom }
                text: Notice.DispatchDisciples
            }
        }
    }
}
