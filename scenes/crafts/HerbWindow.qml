import QtQuick
import Quinmora
import "../kit"
import "../halls"

Modal {
    Group {
        objectName: "window"

        Scroll { id: frame; height: sheet.height + 130; title: Msg.HerbHall }

        // It lies over the frame and not in it, so that the upgrade list can veil the whole screen.
        Group {
            objectName: "img_back"

            Column {
                id: sheet
                anchors.horizontalCenter: parent.horizontalCenter
                y: frame.y + 84; width: frame.width - 76
                spacing: 10

                Banner { height: 170; sprite: "art/scene/banner/herb_hall" }
                PostPanel {}
                Card {
                    objectName: "herb"
                    width: parent.width; height: 280

                    Picture { objectName: "icon"; x: 12; y: 12; width: 224; height: 168 }
                    Label { objectName: "level"; x: 250; y: 12; height: 44; size: Theme.largeText; color: Theme.azurite }
                    Label {
                        objectName: "planting"
                        anchors { right: parent.right; rightMargin: 16 }
                        y: 12; height: 44
                        size: 24
                        color: Theme.pine
                    }
                    Paragraph { objectName: "info"; x: 250; y: 62; width: parent.width - x - 14; size: Theme.smallText; color: Theme.faded }
                    Rectangle { x: 16; y: 190; width: parent.width - 32; height: 1; color: Theme.line }
                    Label { objectName: "maintain"; x: 16; y: upgrade.y; height: upgrade.height; size: 24; color: Theme.bronze }
                    Button {
                        id: upgrade
                        objectName: "btn_upgrade"
                        anchors { right: parent.right; rightMargin: Theme.gap }
                        y: 200
                        text: Msg.UpgradeHerbField

                        TipDot {}
                    }
                    Label {
                        objectName: "upgradestate"
                        x: progress.x; y: upgrade.y
                        width: progress.width; height: progress.visible ? 42 : upgrade.height
                        centred: true
                        size: 24
                        color: Theme.pine
                    }
                    Item {
                        id: progress
                        objectName: "progress"
                        x: parent.width - width - 16; y: upgrade.y + 44; width: 260

                        Bar { width: parent.width }
                    }
                }
                Card {
                    objectName: "product"
                    width: parent.width; height: 120

                    IconCell { objectName: "icon"; x: 12; y: 12; width: 96 }
                    Label { objectName: "name"; x: 124; y: 18; height: 42; size: 28 }
                    Stat { x: 124; y: 62; caption: Msg.HerbsInStore; value.objectName: "count" }
                    Button {
                        objectName: "btn_make"
                        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        height: 84
                        kind: Button.Main
                        text: Msg.BrewPills

                        TipDot {}
                    }
                }
                RecordPanel {}
            }
            FieldUpgrades {}
        }
    }
}
