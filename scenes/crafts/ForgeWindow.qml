import QtQuick
import Quinmora
import "../kit"
import "../halls"

Modal {
    Group {
        objectName: "window"

        Scroll {
            height: sheet.height + 130
            title: Msg.ForgeHall

            Column {
                id: sheet
                objectName: "img_back"
                y: 6; width: parent.width
                spacing: 10

                Banner { height: 220; sprite: "art/scene/banner/forge" }
                PostPanel {}
                Card {
                    objectName: "make"
                    width: parent.width; height: 232

                    Item {
                        id: furnace
                        x: 20; y: 14; width: parent.width - 40; height: 112
                        visible: !making.visible

                        Picture { width: 112; height: 112; sprite: "art/ui/icon/xuanlingshi" }
                        Paragraph {
                            x: 128; width: parent.width - x; height: parent.height
                            text: Notice.ForgeInfo
                            size: 24
                            color: Theme.faded
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                    Row {
                        id: making
                        objectName: "making"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: furnace.y
                        spacing: 16

                        Picture { objectName: "icon"; width: 112; height: 112 }
                        Label { objectName: "name"; height: 112; size: Theme.largeText }
                    }
                    Button {
                        objectName: "btn_make"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 136; width: 340; height: 84
                        kind: Button.Main
                        text: Msg.ForgeArtefact
                    }
                }
                RecordPanel {}
            }
        }
        RecipeList {}
    }
}
