import QtQuick
import Quinmora
import "../kit"

Modal {
    Scroll {
        objectName: "window"
        height: 930
        title: Msg.Dreamland

        Group {
            objectName: "img_back"

            Banner { height: 220; sprite: "art/scene/banner/dreamland" }
            Paragraph { y: 232; width: parent.width; text: Msg.DreamlandInfo; size: 24; color: Theme.faded }
            Heading { y: 336; text: Msg.ChooseDisciple }
            Item {
                objectName: "npc"
                y: 388; width: parent.width; height: 304

                ScrollList {
                    id: slots
                    anchors.fill: parent
                    columns: 2
                    spacing: Theme.gap

                    Template {
                        Tappable {
                            id: slot

                            property bool empty: true

                            width: slots.cellWidth; height: 300

                            Card { anchors.fill: parent; border.color: slot.empty ? Theme.line : Theme.bronze }
                            Portrait { id: portrait; anchors.horizontalCenter: parent.horizontalCenter; y: 20; width: 144 }
                            RoundedBox {
                                x: portrait.x + portrait.width - 28; y: 136; width: 42; height: 42
                                radius: 21
                                color: Theme.azurite
                                visible: !slot.empty
                                border { width: 2; color: Theme.gold }

                                Label { anchors.centerIn: parent; text: "×"; size: 32; color: Theme.paperLight }
                            }
                            Label { objectName: "name"; x: 8; y: 180; width: parent.width - 16; centred: true; size: 28 }
                            Label { objectName: "level"; y: 220; width: parent.width; centred: true; size: 24; color: Theme.azurite }
                            Label { objectName: "talent"; y: 254; width: parent.width; centred: true; size: 24; color: Theme.bronze }
                        }
                    }
                }
            }
            Button {
                objectName: "btn_start"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                width: 300; height: 84
                kind: Button.Main
                text: Msg.StartDreamland
                label.size: 32
            }
        }
    }
}
