import QtQuick
import Quinmora
import "../kit"
import "../disciples"

Modal {
    // The rename dialog belongs to the panel, and covers the whole screen all the same.
    Group {
        objectName: "window"

        Scroll {
            id: frame
            height: sheet.height + 144
            title: Msg.SectMaster
        }
        Group {
            objectName: "img_back"

            Column {
                id: sheet
                x: frame.x + 38; y: frame.y + 86; width: frame.width - 76
                spacing: 8

                Item {
                    width: parent.width; height: 216

                    Portrait { objectName: "back_icon"; width: 208 }
                    Label { objectName: "name"; x: 228; width: 316; height: 72; size: Theme.titleText }
                    IconButton { objectName: "btn_changename"; anchors.right: parent.right; sprite: "art/ui/button/rename" }
                    Label { objectName: "state"; x: 228; y: 76; width: 390; color: Theme.pine }
                    Label { objectName: "level"; x: 228; y: 136; width: 390; size: Theme.largeText; color: Theme.azurite }
                    Bar { x: 228; y: 182; width: 390; height: 22; tint: Theme.gold }
                }
                Row {
                    spacing: 8

                    FigureCard {
                        objectName: "info"

                        Stat { objectName: "Energy"; caption: Msg.Energy }
                        Stat { objectName: "Talent"; caption: Msg.Talent }
                        Stat { objectName: "Age"; caption: Msg.Age; value.text: "???" }
                        Stat { objectName: "Lifespan"; caption: Msg.LifespanLeft; value.text: "???" }
                    }
                    FigureCard {
                        objectName: "att"

                        Stat { objectName: "Life"; height: 49; caption: Msg.Life }
                        Stat { objectName: "Attack"; height: 49; caption: Msg.Mana }
                        Stat { objectName: "Defence"; height: 49; caption: Msg.Defence }
                    }
                }
                PersonRows { artefactSlots: 3 }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    topPadding: 12
                    spacing: 40

                    Button { objectName: "btn_give_artefact"; width: 240; text: Notice.GiveArtefactButton }
                    Button { objectName: "btn_give_pill"; width: 240; kind: Button.Main; text: Notice.GivePillButton }
                }
            }
            NameDialog {}
        }
    }
}
