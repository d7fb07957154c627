import QtQuick
import Quinmora
import "../kit"

Modal {
    Scroll {
        objectName: "window"
        height: 800
        title: Msg.RechargeRewards

        Row {
            objectName: "recharge"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12

            Label { size: Theme.largeText; text: Msg.RechargeTotalLabel }
            Label { size: Theme.largeText; color: Theme.cinnabar; text: Notice.DollarSign }
            Label { objectName: "num"; size: Theme.largeText; color: Theme.cinnabar }
        }
        Row {
            y: 72
            spacing: 16

            Disciple {
                face: "art/ui/face/chongzhi01"; name: Msg.RewardDisciple1
                conditionName: "desc1"; progressName: "progress1"; buttonName: "btn_get"; markName: "state1"
            }
            Disciple {
                face: "art/ui/face/chongzhi02"; name: Msg.RewardDisciple2
                conditionName: "desc2"; progressName: "progress2"; buttonName: "btn_get2"; markName: "state2"
            }
        }
        OfferText { x: 0; y: 600; width: parent.width; size: Theme.smallText; color: Theme.faded; text: Msg.RechargeNote }
    }
}
