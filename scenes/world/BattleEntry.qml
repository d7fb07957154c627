import QtQuick
import Quinmora
import "../kit"

// One battle: the attackers on the left, the defenders on the right.
Card {
    component Caption: Label {
        y: 10; height: 38
        centred: true
        color: Theme.paper
    }

    component Side: Item {
        id: side

        required property int facing  // 1 to the right, -1 to the left
        property alias tint: life.tint

        x: facing > 0 ? 12 : parent.width - width - 12
        width: 236; height: parent.height

        Caption { objectName: "name"; width: parent.width }
        Portrait {
            id: leader

            property real lunge: 0

            signal hit

            x: (parent.width - width) / 2 + side.facing * lunge; y: 74; width: 132
            rotation: side.facing * lunge / 10
            onHit: blow.restart()

            SequentialAnimation {
                id: blow

                NumberAnimation { target: leader; property: "lunge"; to: 100; duration: 260; easing.type: Easing.InBack }
                NumberAnimation { target: leader; property: "lunge"; to: 0; duration: 380; easing.type: Easing.OutBack }
            }
        }
        Bar {
            id: life
            objectName: "life"
            y: 218; width: parent.width; height: 22
            value: 1
            color: Theme.ink
            border.color: Theme.gold

            Behavior on value { enabled: life.visible; NumberAnimation { duration: 250 } }
        }
        Grid {
            objectName: "others"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 248
            columns: 7
            spacing: 1

            Template { Portrait { width: 33; border.width: 1 } }
        }
    }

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
