import QtQuick
import Quinmora
import "../kit"

// One battle: the attackers on the left, the defenders on the right.
Card {
    height: 450

    Banner { height: 360; sprite: "art/scene/battle" }
    Rectangle { x: 2; y: 2; width: parent.width - 4; height: 54; color: "#C023282B" }
    Caption { objectName: "scene"; anchors.horizontalCenter: parent.horizontalCenter; size: 24; color: Theme.paleGold }
    Side { objectName: "fp"; facing: 1; tint: "#62B58F" }
    Side { objectName: "ep"; facing: -1; tint: "#DB5A43" }
    Picture {
        id: swords

        signal fight

        objectName: "img_pk"
        x: (parent.width - width) / 2; y: 92; width: 96; height: 96
        detail: 1.5
        sprite: "art/ui/button/battle"
        onFight: clash.restart()

        SequentialAnimation {
            id: clash

            NumberAnimation { target: swords; property: "scale"; to: 1.5; duration: 260; easing.type: Easing.InBack }
            NumberAnimation { target: swords; property: "scale"; to: 1; duration: 300 }
        }
    }
    Item {
        objectName: "light_blue"
        anchors.centerIn: swords
        visible: false

        Burst { reach: 150; duration: 900 }
    }
    Button {
        id: stop
        objectName: "btn_exit"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 370
        kind: Button.Quiet
        text: Msg.StopBattle
    }
    Label { objectName: "exit"; anchors.centerIn: stop; text: Notice.BreakingOff; color: Theme.cinnabar; visible: false }
}
