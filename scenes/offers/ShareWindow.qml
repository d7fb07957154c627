import QtQuick
import Quinmora
import "../kit"

Modal {
    id: share

    property bool rewarded: false  // whether a share pays today

    OfferScroll {
        title: Msg.ShareReward
        painting: "art/scene/banner/main_hall"
        emblem: "art/ui/button/share"

        OfferText { text: Msg.SharePrompt }
        OfferText {
            objectName: "tip"
            bottomPadding: done.visible ? done.height + Theme.gap : 0
            size: Theme.largeText
            color: Theme.cinnabar

            Label {
                id: done
                objectName: "state"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                color: Theme.pine
                text: Msg.SharedToday
            }
        }
        OfferButton { objectName: "btn_share"; kind: share.rewarded ? Button.Main : Button.Quiet; text: Msg.Share }
    }
}
