import QtQuick
import Quinmora
import "../kit"

Modal {
    objectName: "ui_save"

    Scroll {
        objectName: "window"
        height: list.contentHeight + 258
        title: Msg.ChooseSlot

        Label { y: 4; width: parent.width; centred: true; text: Msg.TapSlotToEnter; size: 24; color: Theme.faded }
        ScrollList {
            id: list
            anchors { fill: parent; topMargin: 50; bottomMargin: 84 }
            spacing: 14

            Template {
                Tappable {
                    width: list.cellWidth; height: restart.visible ? 188 : 112

                    Card { anchors.fill: parent; border { width: 2; color: Theme.gold } }
                    RoundedBox {
                        x: 16; y: name.y; width: 48; height: 48
                        radius: 8
                        color: Theme.cinnabar

                        Label { objectName: "number"; anchors.centerIn: parent; size: Theme.largeText; color: Theme.paperLight }
                    }
                    Label {
                        id: name
                        objectName: "name"
                        x: 80; y: power.visible ? 16 : (parent.height - height) / 2; width: power.visible ? 500 : 330; height: 48
                        size: 34
                    }
                    Stat { id: power; objectName: "power"; x: 80; y: 76; width: 340; caption: Msg.SectPower }
                    Item {
                        objectName: "scene"
                        x: 44; y: 124

                        Picture { x: 34; y: 2; width: 36; height: 36; sprite: "art/ui/button/sect" }
                        Label { objectName: "text"; x: 76; width: 130; height: 40; size: 24; color: Theme.pine }
                    }
                    Label { objectName: "skill"; x: 262; y: 124; width: 170; height: 40; size: 24; color: Theme.azurite }
                    Button {
                        id: restart
                        objectName: "btn_delete"
                        x: parent.width - width - 14; y: power.visible ? 102 : 58; width: 156
                        kind: Button.Quiet
                        text: Msg.Restart
                    }
                }
            }
        }
        Paragraph {
            // Clear of the frame's corner ornaments, which stand beside the last line.
            anchors { bottom: parent.bottom; bottomMargin: 4 }
            x: 28; width: parent.width - 56
            centred: true
            text: Msg.CarryOverGemsNote
            size: Theme.smallText
            color: Theme.faded
        }
    }
}
