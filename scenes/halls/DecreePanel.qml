import QtQuick
import Quinmora
import "../kit"

Modal {
    objectName: "ling"

    Scroll {
        objectName: "img_back"
        height: sheet.height + 136
        title: Msg.Decree

        Column {
            id: sheet
            y: 8; width: parent.width
            spacing: 8

            Paragraph { x: 8; width: parent.width - 16; text: Msg.DecreeInfo; size: Theme.smallText; color: Theme.faded }
            Heading { text: Msg.Pills }
            Item {
                objectName: "action"
                width: parent.width; height: pills.height

                Grid {
                    id: pills
                    objectName: "group"
                    columns: 3
                    spacing: 7

                    Template {
                        Tappable {
                            id: pill

                            property bool on: false
                            property bool inStock: true

                            width: 202; height: 80

                            Card {
                                anchors.fill: parent
                                color: pill.inStock ? Theme.paperLight : Theme.paperShade
                                border { width: pill.on ? 4 : 1; color: pill.on ? Theme.cinnabar : Theme.line }
                            }
                            RoundedBox { objectName: "item_back"; x: 8; y: 12; width: 56; height: 56; radius: 10 }
                            Picture { objectName: "icon"; x: 10; y: 14; width: 52; height: 52; opacity: pill.inStock ? 1 : 0.45 }
                            Paragraph {
                                objectName: "Label"
                                x: 66; width: 134; height: parent.height
                                centred: true
                                verticalAlignment: Text.AlignVCenter
                                lineHeight: 1
                                size: Theme.smallText
                                color: pill.inStock ? Theme.ink : Theme.faded
                            }
                        }
                    }
                }
            }
            Heading { text: Notice.DecreeRange }
            Card {
                objectName: "range"
                width: parent.width; height: 160

                StepSlider { objectName: "talent"; y: 8 }
                StepSlider { objectName: "level"; y: 80 }
            }
            Button {
                objectName: "btn_action"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 320; height: 84
                kind: Button.Main
                text: Msg.IssueDecree
            }
        }
    }
}
