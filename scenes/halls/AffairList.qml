import QtQuick
import Quinmora
import "../kit"

Modal {
    objectName: "ui_belief"

    Scroll {
        id: frame

        // As many whole affairs as fit, so that the last in sight is never cut across.
        readonly property int rowHeight: 200

        objectName: "window"
        height: 124 + list.y
                + Math.max(190, Math.min(list.contentHeight, Theme.wholeRows(1160 - 124 - list.y, rowHeight, list.spacing)))
        title: Msg.OutsideAffairs

        Paragraph {
            id: intro
            x: 8; y: 8; width: parent.width - 16
            text: Msg.OutsideAffairsInfo
            size: Theme.smallText
            color: Theme.faded
        }
        Label {
            objectName: "tip_none"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: list.y / 2
            text: Notice.NoAffairs
            color: Theme.faded
        }
        Group {
            objectName: "list"

            LongList {
                id: list
                y: intro.y + intro.height + Theme.gap
                width: parent.width; height: parent.height - y
                emptyText: ""

                Template {
                    Card {
                        width: list.cellWidth
                        height: frame.rowHeight

                        Picture { objectName: "icon"; x: 12; y: 12; width: 92; height: 92 }
                        Paragraph {
                            objectName: "info"
                            x: 116; y: 8; width: parent.width - x - 16; height: 100
                            verticalAlignment: Text.AlignVCenter
                            size: 24
                        }
                        Rectangle { x: 16; y: 110; width: parent.width - 32; height: 1; color: Theme.line }
                        Label { objectName: "state"; x: 16; y: 116; width: deal.x - 24; height: 34; size: Theme.smallText; color: Theme.azurite }
                        Label { id: reward; x: 16; y: 152; height: 38; text: Msg.Reward; size: Theme.smallText; color: Theme.faded }
                        Chip { objectName: "reward"; x: reward.x + reward.width + 10; y: 152 }
                        Button {
                            id: deal
                            objectName: "btn_deal"
                            x: parent.width - width - 12; y: 120; width: 150
                            kind: Button.Main
                            text: Msg.HandleAffair
                        }
                        Label {
                            objectName: "time"
                            x: deal.x + 52; y: deal.y; height: deal.height
                            size: 28
                            color: Theme.pine

                            Picture { x: -44; y: 16; width: 40; height: 40; sprite: "art/ui/button/hourglass" }
                        }
                    }
                }
            }
        }
    }
}
