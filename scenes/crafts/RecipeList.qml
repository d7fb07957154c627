import QtQuick
import Quinmora
import "../kit"

// The forge's recipes, with the price and the chances of the chosen one.
Modal {
    objectName: "makeList"

    Scroll {
        height: sheet.height + 136
        title: Msg.ForgeArtefact

        Column {
            id: sheet
            objectName: "img_back"
            y: 4; width: parent.width
            spacing: 10

            Column {
                objectName: "recipes"
                width: parent.width
                spacing: 4

                Heading { text: Msg.ChooseRecipe }
                ScrollList {
                    id: recipes
                    width: parent.width; height: contentHeight
                    columns: 5

                    Template {
                        Tappable {
                            width: recipes.cellWidth; height: 128

                            Card { anchors.fill: parent }
                            Card { objectName: "selected"; anchors.fill: parent; color: "#F7E7B8"; border { width: 3; color: Theme.cinnabar } }
                            Picture { objectName: "icon"; anchors.horizontalCenter: parent.horizontalCenter; y: 8; width: 84; height: 84 }
                            Label { objectName: "name"; y: 92; width: parent.width; height: 30; centred: true; size: 24 }
                        }
                    }
                }
            }
            Card {
                objectName: "produces"
                width: parent.width; height: 372

                Heading { y: 6; text: Notice.GradeChances }
                Group {
                    objectName: "scroll"

                    Row {
                        objectName: "grid"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 56
                        spacing: 80

                        Template {
                            IconCell {
                                width: 112

                                Row {
                                    anchors { top: parent.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
                                    spacing: 8

                                    Label { objectName: "grade"; color: Theme.faded }
                                    Label { objectName: "prob" }
                                }
                            }
                        }
                    }
                }
                Heading { y: 218; text: Msg.MaterialsNeeded }
                Group {
                    objectName: "scroll2"

                    Row {
                        objectName: "grid"
                        x: 16; y: 268
                        spacing: 160

                        Template {
                            IconCell {
                                width: 88

                                Label { objectName: "name"; x: 102; y: 2; height: 40 }
                                Chip { x: 102; y: 46; sprite: "" }
                            }
                        }
                    }
                }
                Label { x: 380; y: 270; height: 40; text: Msg.Cost }
                Chip { objectName: "cost"; x: 380; y: 314 }
            }
            Card {
                objectName: "lucky"
                width: parent.width; height: 112

                IconCell { id: talisman; objectName: "item_back"; x: 16; y: 12; width: 88 }
                Picture { objectName: "icon"; anchors { fill: talisman; margins: 7 } }
                Label { objectName: "name"; x: 118; y: 14; height: 40 }
                Stat { objectName: "stock"; x: 118; y: 56; width: 220; caption: Notice.InStore }
                Row {
                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }

                    Button { objectName: "btn_sub"; width: 80; kind: Button.Quiet; text: "－" }
                    Label { objectName: "num"; width: 64; height: Theme.touch - 4; centred: true; size: Theme.titleText }
                    Button { objectName: "btn_add"; width: 80; kind: Button.Quiet; text: "＋" }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20

                Button { objectName: "btn_make2"; width: 260; height: 84; text: Msg.ForgeFive }
                Button { objectName: "btn_make"; width: 300; height: 84; kind: Button.Main; text: Msg.Forge }
            }
        }
    }
}
