import QtQuick
import Quinmora
import "../kit"

Modal {
    Group {
        objectName: "window"

        Scroll {
            id: frame
            anchors.verticalCenterOffset: (height - 1140) / 2  // the top stays where it is
            height: inject.visible ? 1160 : 1040
            title: Msg.GodBookPages

            Banner { height: 180; sprite: "art/scene/banner/page_space" }
            HelpButton { anchors.right: parent.right }
            Card {
                y: 190; width: parent.width; height: 262

                Row {
                    objectName: "pages"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    spacing: 6

                    Template {
                        Picture {
                            property bool known: false

                            width: 60; height: 78
                            sprite: "art/ui/event/page"
                            opacity: known ? 1 : 0.18
                        }
                    }
                }
                Paragraph {
                    objectName: "have"
                    x: 18; y: 100; width: 410
                    size: 24
                }
                Button {
                    objectName: "btn_canwu"
                    x: 436; y: 98; width: 170
                    text: Notice.SeekAscension
                }
                Rectangle { x: 18; y: 176; width: parent.width - 36; height: 1; color: Theme.line }
                Paragraph {
                    objectName: "desc"
                    x: 18; y: 180; width: parent.width - 36; height: 80
                    verticalAlignment: Text.AlignVCenter
                    size: Theme.smallText
                    color: Theme.pine
                }
            }

            Heading { y: 460; text: Msg.PageSpace }
            Label { objectName: "state"; y: 504; width: parent.width; centred: true; size: 24; color: Theme.faded }
            Formation { id: formation; objectName: "img_back"; x: 180; y: 546; width: 260 }
            Tappable {
                objectName: "back_icon"
                anchors.centerIn: formation
                width: 120; height: 120

                Portrait { width: parent.width }
                RoundedBox {
                    objectName: "choose"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -22 }
                    width: 128; height: 38
                    radius: 19
                    color: Theme.cinnabar
                    border { width: 2; color: Theme.gold }

                    Label { anchors.centerIn: parent; text: Msg.ChooseDisciple; size: 24; color: Theme.paperLight }
                }
            }
            Label { objectName: "studystate"; y: 814; width: parent.width; centred: true; size: 28 }
            Bar { x: 70; y: 862; width: 480; height: 24; tint: Theme.azurite }
            Label { objectName: "clickprogress"; y: 892; width: parent.width; centred: true; size: 24; color: Theme.azurite }
            Button {
                id: inject
                objectName: "btn_open"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                width: 380; height: 92
                kind: Button.Main
                text: Msg.HoldToInjectMana
                label.size: 32
            }
        }
        AscensionPanel {}
    }
    HoldEffect { x: parent.width / 2; y: frame.y + 754 }
}
