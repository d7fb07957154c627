import QtQuick
import Quinmora
import "../kit"

Modal {
    rank: 1

    Scroll {
        objectName: "window"
        width: 660; height: (artefact.visible ? artefact : other).height + 124
        title: Msg.Details

        ItemPanel {
            id: artefact

            Card {
                objectName: "att"
                width: parent.width; height: bonuses.height + 24

                Grid {
                    id: bonuses
                    x: 20; y: 12
                    columns: 3
                    columnSpacing: 16

                    Bonus { objectName: "Life"; caption: Msg.Life }
                    Bonus { objectName: "Attack"; caption: Msg.Mana }
                    Bonus { objectName: "Defence"; caption: Msg.Defence }
                    Bonus { objectName: "Speed"; caption: Msg.Speed }
                    Bonus { objectName: "Critical"; caption: Msg.Critical }
                }
            }
            Button {
                objectName: "btn_getback"
                anchors.horizontalCenter: parent.horizontalCenter
                kind: Button.Main
                text: Msg.TakeBack
            }
        }
        ItemPanel {
            id: other
            objectName: "img_back2"

            Heading { objectName: "state_have"; text: Notice.RecipeKnown }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                height: use.visible ? Theme.touch : 0
                spacing: 40

                Button { objectName: "btn_alluse"; text: Msg.UseAll }
                Button { id: use; objectName: "btn_use"; kind: Button.Main; text: Msg.Use }
            }
        }
    }
}
