import QtQuick
import Quinmora
import "../kit"

Modal {
    Group {
        objectName: "window"

        OfferScroll {
            objectName: ""
            title: Notice.AdAwardTitle
            painting: "art/scene/banner/spirit_pool"
            emblem: "art/ui/button/award"

            OfferText { objectName: "txt_tip"; size: 32; color: Theme.cinnabar }
            OfferText { text: Msg.CarryOverGemsNote; size: 24; color: Theme.faded }
            Chip {
                anchors.horizontalCenter: parent.horizontalCenter
                labelName: "time"
                sprite: "art/ui/button/hourglass"
            }
            OfferButton { objectName: "btn_view"; text: Msg.WatchAd }
            OfferButton { objectName: "btn_get"; text: Msg.Claim }
        }
        Modal {
            objectName: "choice"

            Scroll {
                width: 600; height: 380
                title: Msg.WatchAd
                closable: false

                OfferText { y: 30; size: 28; text: Notice.AdAwardQuestion }
                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                    spacing: 40

                    Button { objectName: "btn_cancel"; kind: Button.Quiet; text: Msg.Cancel }
                    Button { objectName: "btn_confirm"; kind: Button.Main; text: Msg.WatchAd }
                }
            }
        }
    }
}
