import QtQuick
import Quinmora
import "../kit"

// The sect view.
Group {
    id: screen

    objectName: "mainUI"

    Mountain {}
    SectPanel {}

    RoundedBox {
        anchors { fill: countdown; leftMargin: -12; rightMargin: -12 }
        radius: 10
        color: Theme.azurite
        visible: countdown.visible
    }
    Label {
        id: countdown
        objectName: "tip_schooldreamland"
        x: 248; y: 187; height: 32
        size: Theme.smallText
        color: Theme.paperLight
        visible: false
    }

    Column {
        objectName: "rightbtns"
        x: 632; y: screen.height / 2 - 410
        spacing: 10

        Side {
            objectName: "btn_award"
            sprite: "art/ui/button/award"
            text: Notice.AwardButton

            RoundedBox {
                anchors.fill: wait
                radius: 8
                color: Theme.ink
                visible: wait.visible
            }
            Label {
                id: wait
                objectName: "time"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 72; height: 28
                centred: true
                size: Theme.smallText
                color: Theme.paleGold
                visible: false
            }
        }
        Side { objectName: "btn_randomshop"; sprite: "art/ui/button/shop"; text: Notice.ShopButton }
        Side { objectName: "btn_chou"; sprite: "art/ui/button/draw"; text: Msg.TreasureHunt }
        Side { objectName: "btn_rechargereward"; sprite: "art/ui/button/recharge_reward"; text: Notice.RechargeButton }
        Side { objectName: "btn_newgames"; sprite: "art/ui/button/more_games"; text: Notice.MoreGamesButton }
    }

    // A taller screen gives half of what it has below the halls to the log.
    Log {
        anchors { bottom: bar.top; bottomMargin: 14 }
        x: 8; width: 704; height: 176 + (screen.height - 1280) / 4
    }
    FunctionBar { id: bar }
}
