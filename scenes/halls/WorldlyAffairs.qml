import QtQuick
import Quinmora
import "../kit"

Modal {
    objectName: "ui_sushi"

    Scroll {
        objectName: "window"
        height: sheet.height + 130
        title: Notice.WorldlyAffairs

        Column {
            id: sheet
            y: 6; width: parent.width
            spacing: 10

            Section {
                objectName: "Exorcist"
                height: 282
                sprite: "art/ui/button/preceptor"
                title: Msg.Preceptor

                Label {
                    objectName: "time"
                    anchors { right: parent.right; rightMargin: 16 }
                    y: 8; height: 44
                    size: 24
                    color: Theme.pine
                }
                Lore { text: Msg.PreceptorLore }
                Kingdom { objectName: "Exorcist01"; x: 4; title: Msg.KingdomJinbang }
                Kingdom { objectName: "Exorcist02"; x: 314; title: Msg.KingdomShuiqin }
            }
            Section {
                objectName: "Business"
                height: 282
                sprite: "art/ui/button/trade"
                title: Msg.Trade

                Lore { text: Msg.TradeLore }
                Seat { objectName: "Businessman01"; x: 4; y: 138; width: 122 }
                Item {
                    x: 130; y: 138; width: parent.width - x - 16; height: 88

                    Label { objectName: "time"; anchors.fill: parent; centred: true; color: Theme.pine }
                    Label { objectName: "tip_suspended"; anchors.fill: parent; centred: true; text: Notice.TradeSuspended; color: Theme.bronze }
                    PricedButton {
                        objectName: "btn_business"
                        anchors.centerIn: parent
                        width: 320
                        kind: Button.Main
                        text: Msg.StartTrade
                        chip { objectName: "cost"; labelName: "num" }

                        TipDot {}
                    }
                }
            }
            RecordPanel { height: 178 }
        }
    }
}
