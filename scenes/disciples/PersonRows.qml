import QtQuick
import Quinmora
import "../kit"

// A person's "character", "buff", "skill" and "item" lists, which the class PersonRows fills.
Item {
    id: rows

    property int artefactSlots: 1
    readonly property int cell: 76

    width: parent.width
    height: skills.y + skills.height

    Section {
        id: traits
        objectName: "character"
        width: 264
        caption: Msg.Traits

        Template { IconCell { width: rows.cell } }
    }
    Section {
        objectName: "buff"
        x: traits.width + 8; width: parent.width - x
        caption: Msg.State
        emptyText: Notice.InGoodHealth

        Template {
            IconCell {
                width: rows.cell

                Tag { name: "time"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
            }
        }
    }
    Section {
        id: skills
        objectName: "skill"
        y: traits.height + 8; width: artefacts.x - 8; height: 156
        caption: Msg.Skills
        emptyText: Notice.NoSkillYet

        Template {
            Tappable {
                property alias sprite: icon.sprite

                width: rows.cell; height: 104

                Card {
                    width: parent.width; height: width
                    color: Theme.paperLight
                    border { width: 2; color: Theme.wood }

                    Picture { id: icon; anchors { fill: parent; margins: 6 } }
                    Tag { name: "level"; anchors { right: parent.right; bottom: parent.bottom } }
                }
                Label {
                    objectName: "progress"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    size: Theme.smallText
                    color: Theme.pine
                }
            }
        }
    }
    Section {
        id: artefacts
        objectName: "item"
        anchors { right: parent.right; top: skills.top; bottom: skills.bottom }
        width: rows.artefactSlots === 1 ? 120 : 18 + 82 * rows.artefactSlots
        caption: Msg.Artefacts

        Template { IconCell { width: rows.artefactSlots === 1 ? 100 : rows.cell } }
    }
}
