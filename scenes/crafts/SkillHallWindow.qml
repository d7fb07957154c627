import QtQuick
import Quinmora
import "../kit"
import "../halls"

Modal {
    Scroll {
        objectName: "window"
        height: sheet.height + 130
        title: Msg.SkillHall

        Group {
            objectName: "img_back"

            Column {
                id: sheet
                y: 6; width: parent.width
                spacing: 10

                Banner { height: 170; sprite: "art/scene/banner/skill_hall" }
                PostPanel {}
                Card {
                    id: skills
                    objectName: "skill"
                    width: parent.width; height: research.y + research.height

                    SkillSlot { id: main; objectName: "skill_m"; x: 10; kind: Msg.MainMethod; backName: "icon_back"; color: Theme.paleGold }
                    Group {
                        objectName: "skill_s"

                        Row {
                            objectName: "icons"
                            x: main.x + main.width

                            SkillSlot { objectName: "0"; kind: Msg.Technique }
                            SkillSlot { objectName: "1"; kind: Msg.Technique }
                            SkillSlot { objectName: "2"; kind: Msg.Ultimate; color: Theme.jade }
                        }
                    }
                    Rectangle { x: 16; y: research.y; width: parent.width - 32; height: 1; color: Theme.line }
                    ResearchPanel {
                        id: research
                        y: main.height + 6

                        Label { objectName: "state"; y: 8; width: parent.width; height: 36; size: 24 }
                    }
                }
                Card {
                    width: parent.width; height: 108

                    Paragraph {
                        anchors { fill: parent; leftMargin: 16; rightMargin: 172 }
                        text: Msg.LessonInfo
                        size: Theme.smallText
                        color: Theme.faded
                        verticalAlignment: Text.AlignVCenter
                    }
                    Button {
                        id: lesson

                        readonly property bool ready: lessonState.text === ""

                        objectName: "btn_lesson"
                        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        width: 150; height: 88
                        kind: ready ? Button.Main : Button.Quiet
                        text: Msg.Lesson
                        label.visible: ready

                        Label { id: lessonState; objectName: "state"; y: 13; width: parent.width; height: 30; centred: true; size: 24 }
                        Label { objectName: "time"; y: 42; width: parent.width; height: 30; centred: true; size: 24; color: Theme.pine }
                        TipDot {}
                    }
                }
                RecordPanel {}
            }
            Guide {
                x: main.x + main.width / 2; y: sheet.y + skills.y + 60
                shift: 20
                target: main.cell
                text: Msg.GuideViewSkill
            }
        }
    }
}
