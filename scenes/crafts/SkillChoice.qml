import QtQuick
import Quinmora
import "../kit"

Modal {
    id: root

    property bool replacing: false

    rank: 1

    Scroll {
        objectName: "window"
        height: Math.min(1160, 144 + Math.max(120, skills.contentHeight))
        title: root.replacing ? Msg.ReplaceSkill : Msg.ChooseSkill

        ScrollList {
            id: skills
            anchors { fill: parent; topMargin: 12; bottomMargin: 8 }
            spacing: Theme.gap

            Template {
                Tappable {
                    width: skills.cellWidth
                    height: effect.y + effect.height + 12

                    Card { anchors.fill: parent }
                    Picture { objectName: "icon"; x: 12; y: 12; width: 96; height: 96 }
                    Chip { objectName: "time"; x: 124; y: 64; sprite: "art/ui/button/hourglass" }
                    Label { objectName: "name"; x: 124; y: 12; width: action.x - x - 8; height: 48; size: Theme.largeText }
                    RowAction {
                        id: action
                        anchors { right: parent.right; rightMargin: 14 }
                        y: 36
                        text: root.replacing ? Notice.Replace : Msg.Research
                    }
                    Paragraph {
                        id: effect
                        objectName: "info"
                        x: 20; y: 116; width: parent.width - 2 * x
                        size: 24
                        color: Theme.faded
                    }
                }
            }
        }
    }
}
