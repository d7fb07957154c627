import QtQuick
import Quinmora
import "../kit"

Modal {
    id: root

    property bool inFull: true
    property bool mentored: true  // without lessons, the two gifts are all the actions


    Group {
        objectName: "window"

        Scroll {
            id: frame
            anchors.verticalCenterOffset: 0
            height: (root.inFull ? own.height : other.height) + 124
            title: Notice.PersonDetails
        }
        Group {
            objectName: "img_back"

            Paper {
                id: own
                height: 746 + actions.height

                Arrow { objectName: "btn_left"; mirrored: true }
                Label {
                    objectName: "name"
                    x: Theme.touch; width: parent.width - 2 * x; height: Theme.touch
                    centred: true
                    size: 32
                    color: Theme.azurite
                }
                Arrow { objectName: "btn_right"; x: parent.width - width }
                Item {
                    id: face
                    objectName: "back_icon"
                    y: 76; width: 212; height: width

                    Portrait { width: parent.width }
                }
                IconButton {
                    objectName: "btn_changename"
                    anchors { right: face.right; bottom: face.bottom; margins: -8 }
                    sprite: "art/ui/button/rename"
                }
                Item {
                    objectName: "progress"
                    x: 234; y: 78; width: parent.width - x

                    Label { objectName: "level"; width: parent.width; height: 44; size: Theme.largeText }
                    Bar { y: 48; width: parent.width; height: 22 }
                }
                Stat {
                    objectName: "Talent"
                    x: 234; y: 170; width: 130
                    caption: Msg.Talent

                    Row {
                        objectName: "star"
                        x: 132; y: -2

                        Template { objectName: "lv"; Picture { width: 40; height: 40; sprite: "art/ui/button/star" } }
                    }
                }
                Label {
                    objectName: "state"
                    x: 234; y: 218; width: 240; height: Theme.touch
                    color: Theme.pine
                }
                Button { objectName: "btn_callback"; x: parent.width - width; y: 218; width: 136; text: Msg.Recall }
                Figures { id: figures; y: 304 }
                HelpButton { anchors { right: figures.right; bottom: figures.bottom } }
                PersonRows { y: 444 }
                Label {
                    objectName: "skill_level_tip"
                    x: 84; y: 584; width: 400; height: 34
                    size: Theme.smallText
                    color: Theme.cinnabar
                    text: Notice.AwaitsResearch
                }
                Item {
                    id: actions
                    objectName: "btns"
                    y: parent.height - height; width: parent.width; height: root.mentored ? 152 : 80

                    Button { objectName: "btn_fire"; x: 471; width: 149; label.size: 26; kind: Button.Quiet; text: Msg.Expel }
                    Action {
                        id: teach
                        objectName: "btn_teach"
                        kind: Button.Main

                        Chip { y: -46; labelName: "cost"; sprite: "" }
                    }
                    Action { id: inner; objectName: "btn_tovip"; x: 157; text: Msg.MakeInnerDisciple }
                    Action { objectName: "btn_canceltovip"; x: 157; text: Msg.UnmakeInnerDisciple }
                    Action { id: artefact; objectName: "btn_artefact"; x: root.mentored ? 314 : 149; text: Notice.GrantArtefact }
                    Action { id: pill; objectName: "btn_pill"; x: root.mentored ? 471 : 322; text: Notice.GrantPill }
                }
            }
            Lesson { objectName: "guide1"; paper: own; target: teach; shift: 60; text: Msg.GuideTeachMethod }
            Lesson { objectName: "guide2"; paper: own; target: teach; shift: 50; text: Msg.GuideTeachDisciple }
            Lesson { objectName: "guide3"; paper: own; target: inner; text: Msg.GuideInnerDisciple }
            Lesson { objectName: "guide4"; paper: own; target: artefact; text: Msg.GuideGiveArtefact }
            Lesson { objectName: "guide5"; paper: own; target: pill; shift: -40; text: Msg.GuideGivePill }
            Guide {
                objectName: "guide6"
                x: frame.x + frame.width - 54; y: frame.y + 36
                shift: -80
                target: frame.closeButton
                text: Notice.GuideCloseDisciple
            }
            NameDialog { rank: 1 }
        }
        Group {
            objectName: "img_back2"

            Paper {
                id: other
                height: 380

                Item {
                    objectName: "back_icon"
                    y: 12; width: 212; height: width

                    Portrait { width: parent.width }
                }
                Column {
                    x: 240; y: 18
                    spacing: 12

                    Label { objectName: "name"; width: 380; height: 48; size: Theme.titleText; color: Theme.azurite }
                    Label { objectName: "school"; width: 380; height: 40; size: 28 }
                    Label { objectName: "level"; width: 380; height: 40; size: 28; color: Theme.pine }
                    Stat { objectName: "Talent"; caption: Msg.Talent }
                }
                Figures { y: 240 }
            }
        }
    }
    Item {
        x: own.x + face.width / 2; y: own.y + face.y + face.height / 2

        Blessing { objectName: "chiyao"; tint: Theme.malachite }
        Blessing { objectName: "gongfa"; tint: Theme.azurite }
        Blessing { objectName: "zhuangbei" }
    }
}
