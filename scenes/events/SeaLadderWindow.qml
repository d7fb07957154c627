import QtQuick
import Quinmora
import "../kit"

Modal {
    Scroll {
        objectName: "window"
        title: Msg.SiteLostWhirlpool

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
                property int beaten: 0

                signal showNext

                objectName: "list"
                anchors { top: lore.bottom; bottom: call.top; topMargin: 6; bottomMargin: 8 }
                width: parent.width
                onShowNext: steps.showRow(beaten - 0.4)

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
