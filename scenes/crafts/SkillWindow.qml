import QtQuick
import Quinmora
import "../kit"

Modal {
    rank: 1

    Group {
        objectName: "window"

        Scroll {
            width: 664; height: sheet.height + 144
            title: Msg.Skills

            Column {
                id: sheet
                objectName: "img_back"
                y: 12; width: parent.width
                spacing: 16

                Item {
                    width: parent.width; height: 120

                    Picture { objectName: "icon"; x: 4; width: 120; height: 120 }
                    Label { objectName: "name"; x: 140; y: 12; width: rename.x - x - 8; height: 48; size: 34 }
                    Label { objectName: "level"; x: 140; y: 66; height: 36; color: Theme.azurite }
                    IconButton {
                        id: rename
                        objectName: "btn_changename"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        sprite: "art/ui/button/rename"
                        text: Msg.Rename
                    }
                }
                Card {
                    width: parent.width; height: effect.height + 32

                    Paragraph { id: effect; objectName: "info"; x: 18; y: 18; width: parent.width - 36; size: 24 }
                }
                Label {
                    id: exp
                    objectName: "exp"
                    width: parent.width; height: 60
                    centred: true
                    verticalAlignment: Text.AlignBottom
                    size: 24
                    color: Theme.pine

                    Bar { y: 6; width: parent.width; height: 22 }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20
                    visible: !exp.visible

                    Button { objectName: "btn_replace"; width: 230; height: 84; text: Msg.ReplaceSkill }
                    Button {
                        objectName: "btn_upgrade"
                        width: 300; height: 84
                        kind: Button.Main
                        text: Msg.UpgradeSkill

                        Guide { below: true; shift: -20; text: Msg.GuideUpgradeSkill }
                    }
                }
            }
        }
        NameDialog {}
    }
}
