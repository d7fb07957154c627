import QtQuick
import Quinmora
import "../kit"

Modal {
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

            RoundedBox {
                anchors.fill: parent
                z: -1
                radius: 16
                color: Theme.ink
                border { width: 2; color: Theme.gold }
            }
        }
    }
}
