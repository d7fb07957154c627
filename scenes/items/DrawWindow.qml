import QtQuick
import Quinmora
import "../kit"

Modal {
    // One kind of draw: a glimpse of what it may bring, its price, and the way to it by an ad.
    component Stall: Card {
        property alias buttonName: paid.objectName
        property alias text: paid.text
        property alias sprite: prize.sprite
        property alias leftSprite: left.sprite
        property alias rightSprite: right.sprite

        width: 304; height: 440

        Rectangle {
            x: 12; y: 12; width: 280; height: 206
            radius: 8
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.azurite }
                GradientStop { position: 1; color: "#7FA594" }
            }

            Picture { id: left; x: 8; y: 14; width: 104; height: 104; rotation: -10 }
            Picture { id: right; x: 168; y: 14; width: 104; height: 104; rotation: 10 }
            Picture { id: prize; x: 62; y: 46; width: 156; height: 156 }
        }
        Button {
            id: paid
            x: 24; y: 276; width: 256
            kind: Button.Main

            Chip {
                objectName: "cost"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 6 }
                sprite: "art/ui/money/gem"
            }
        }
        Button {
            objectName: paid.objectName + "_ad"
            x: 24; y: 354; width: 256
            kind: Button.Quiet

            Note { objectName: "adplay"; sprite: "art/ui/button/play"; label.text: Msg.WatchAd }
            Note { objectName: "adcooldown"; sprite: "art/ui/button/hourglass"; label.objectName: "time" }
            Label { objectName: "state"; width: parent.width; height: 68; centred: true; color: Theme.faded }
        }
    }

    component Note: Row {
        property alias sprite: sign.sprite
        property alias label: words

        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        spacing: 8

        Picture { id: sign; width: 44; height: 44 }
        Label { id: words; height: 44 }
    }

    Scroll {
        objectName: "window"
        height: body.height + 136
        title: Msg.ItemDraw

        Column {
            id: body
            width: parent.width
            spacing: 16

            Banner { height: 220; sprite: "art/scene/banner/draw" }
            Paragraph { x: 12; width: parent.width - 24; text: Msg.DrawInfo; size: 24; color: Theme.faded }
            Row {
                spacing: Theme.gap

                Stall {
                    buttonName: "btn_chou"
                    text: Msg.ItemDraw
                    sprite: "art/ui/icon/baoxiang_3"
                    leftSprite: "art/ui/icon/shanzi"
                    rightSprite: "art/ui/icon/yao05"
                }
                Stall {
                    buttonName: "btn_chou2"
                    text: Msg.DiscipleDraw
                    sprite: "art/ui/button/disciples"
                    leftSprite: "art/scene/drift/cloud"
                    rightSprite: "art/scene/drift/crane"
                }
            }
        }
        Label {
            objectName: "produce_tip"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: body.bottom; bottomMargin: 120 }
            padding: 14; leftPadding: 40; rightPadding: 40
            size: Theme.titleText
            color: Theme.paleGold
            visible: false

            Rectangle {
                anchors.fill: parent
                z: -1
                radius: 16
                color: Theme.ink
                border { width: 2; color: Theme.gold }
            }
        }
    }
}
