import QtQuick
import Quinmora
import "../kit"

Modal {
    OfferScroll {
        title: Msg.Review
        painting: "art/scene/banner/skill_hall"
        emblem: "art/ui/button/review"

        OfferText { text: award.visible ? Msg.ReviewPrompt : Notice.ThanksForReview }
        Chip { id: award; objectName: "award"; anchors.horizontalCenter: parent.horizontalCenter }
        OfferButton { objectName: "btn_review"; text: Msg.GoReview }
        OfferButton { objectName: "btn_getaward"; text: Msg.ClaimReward }
    }
}
