import QtQuick
import Quinmora
import "../kit"

// The five levels of the herb field.
Modal {
    objectName: "upgradeList"

    Scroll {
        height: levels.contentHeight + 140
        title: Msg.UpgradeHerbField

        Group {
            objectName: "img_back"

            ScrollList {
                id: levels
                anchors { fill: parent; topMargin: 10 }

                Template {
                    Tappable {
                        width: levels.cellWidth
                        height: cost.visible ? 230 : 176

                        Card { anchors.fill: parent; border { width: cost.visible ? 3 : 1; color: cost.visible ? Theme.gold : Theme.line } }
                        Picture { objectName: "icon"; x: 10; y: 12; width: 152; height: 114; opacity: lock.visible ? 0.55 : 1 }
                        Label { objectName: "level"; x: 10; y: 128; width: 152; height: 40; centred: true; size: 28; color: Theme.azurite }
                        Paragraph { objectName: "info"; x: 174; y: 12; width: parent.width - x - 12; size: Theme.smallText }
                        Label { objectName: "maintain"; x: 174; y: 124; height: 40; size: Theme.smallText; color: Theme.bronze }
                        Label { objectName: "state"; anchors { right: parent.right; rightMargin: 14 } y: 124; height: 40; color: Theme.pine }
                        Picture { id: lock; objectName: "lock"; x: parent.width - 66; y: 118; width: 52; height: 52; sprite: "art/ui/button/lock" }
                        Row {
                            id: cost
                            objectName: "cost"
                            anchors { right: parent.right; rightMargin: 14 }
                            y: 168
                            spacing: Theme.gap

                            Chip { y: 5 }
                            RowAction { text: Msg.Upgrade }
                        }
                    }
                }
            }
        }
    }
}
