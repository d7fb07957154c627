import QtQuick
import Quinmora
import "../kit"

Modal {
    component Disciple: Card {
        property alias face: face.sprite
        property alias name: name.text
        property alias conditionName: condition.objectName
        property alias progressName: progress.objectName
        property alias buttonName: button.objectName
        property alias markName: mark.objectName

        width: 302; height: 500

        Rectangle {
            x: 21; y: 20; width: 260; height: 260
            radius: 8
            color: Theme.jade
            border { width: 2; color: Theme.bronze }

            Picture { id: face; anchors { fill: parent; margins: 2 } }
        }
        Label { id: name; y: 290; width: parent.width; height: 44; centred: true; size: 34; color: Theme.azurite }
        Label { id: condition; x: 10; y: 338; width: parent.width - 20; height: 34; centred: true; size: 24 }
        Bar { id: progress; x: 31; y: 380; width: 240; tint: Theme.gold }
        Button { id: button; x: 51; y: 412; kind: Button.Main; text: Msg.TakeDisciple }
        Label { id: mark; anchors.fill: button; centred: true; size: Theme.largeText; color: Theme.pine; text: Msg.DiscipleTaken }
    }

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
