import QtQuick
import Quinmora
import "../kit"

Modal {
    OfferScroll {
        title: Msg.FollowReward
        painting: "art/scene/banner/herb_hall"
        emblem: "art/ui/button/follow"

        OfferText { text: Msg.FollowPrompt }
        Chip { objectName: "award"; anchors.horizontalCenter: parent.horizontalCenter }
        Input { anchors.horizontalCenter: parent.horizontalCenter; placeholder: Msg.EnterExchangeCode }
        OfferButton { objectName: "btn_confirm"; text: Msg.Exchange }
    }
}
