import QtQuick
import Quinmora
import "../kit"

Modal {
    Scroll {
        id: frame

        // The room of the list at the frame's full height, of which the frame keeps only what whole rows fill, so
        // that the last row in sight is never cut across.
        readonly property int rowHeight: 108
        readonly property int room: 1160 - 124 - sheet.y - Theme.touch - list.anchors.bottomMargin - tip.height
                                    - (back.hasButtons ? Theme.touch : 0)

        height: 1160 - room + Theme.wholeRows(room, rowHeight, 0)
        titleName: "caption"

        Group {
            id: back

            property color color: "white"  // tints the list's ground
            property bool recruiting: false
            property bool hasButtons: false

            objectName: "img_back"

            Card {
                id: student
                objectName: "student"
                width: parent.width; height: 124

                Picture { x: 12; y: 14; width: 96; height: 96; sprite: "art/ui/button/disciples" }
                Stat { objectName: "student_e"; x: 120; y: 22; width: 220; caption: Msg.AllDisciples }
                Stat { objectName: "student_vip"; x: 120; y: 66; width: 220; caption: Msg.InnerDisciple }
                Button {
                    id: recruit
                    objectName: "btn_select"
                    x: parent.width - width - 16; y: wait.text === "" ? 26 : 12
                    width: 220
                    kind: Button.Main
                    text: Msg.RecruitDisciples

                    TipDot {}
                    Label {
                        id: wait
                        objectName: "time"
                        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
                        height: 32
                        size: 24
                        color: Theme.azurite
                    }
                }
            }
            RoundedBox {
                id: sheet
                y: back.recruiting ? student.height + Theme.gap : 0
                width: parent.width; height: tip.y - y
                radius: 10
                color: Qt.tint("#EDE3C9", Qt.alpha(back.color, 1 - back.color.b * back.color.b))
                border { width: 1; color: Theme.line }

                RoundedBox { width: parent.width; height: Theme.touch; radius: 10; color: Theme.azurite }
                Row {
                    objectName: "title"
                    x: 2; width: list.cellWidth

                    Tappable {
                        objectName: "btn_sort"
                        width: 108; height: Theme.touch

                        RoundedBox {
                            anchors { fill: parent; margins: 14 }
                            radius: height / 2
                            color: "transparent"
                            border { width: 1; color: Theme.paleGold }
                        }
                        Label { anchors.centerIn: parent; text: Notice.SortAgain; size: Theme.smallText; color: Theme.paleGold }
                    }
                    SortHeader { objectName: "img_level"; width: 74; text: Msg.Realm }
                    SortHeader { objectName: "img_talent"; width: 74; text: Msg.Talent }
                    SortHeader { objectName: "img_position"; text: Msg.Post }
                    SortHeader { objectName: "img_scene"; text: Msg.Place }
                    SortHeader { objectName: "img_character"; text: Msg.Character }
                    SortHeader { objectName: "img_state"; width: parent.width - x; text: Msg.State }
                }
                LongList {
                    id: list

                    anchors { fill: parent; topMargin: Theme.touch; bottomMargin: 6 }
                    spacing: 0
                    emptyText: ""

                    Template { PickerRow { width: list.cellWidth; height: frame.rowHeight } }
                }
                Label {
                    anchors.centerIn: list
                    visible: list.rowCount === 0 && !noneYet.visible && !noneIdle.visible
                    text: Notice.NobodyEligible
                }
                Label { id: noneYet; objectName: "tip_init"; anchors.centerIn: list; text: Notice.NoDisciplesYet }
                Label {
                    id: noneIdle
                    objectName: "tip_none"
                    anchors.centerIn: list
                    text: Notice.NobodyIdle

                    Button {
                        objectName: "btn_viewall"
                        anchors { top: parent.bottom; topMargin: 20; horizontalCenter: parent.horizontalCenter }
                        text: Msg.ViewDisciples
                    }
                }
            }
            Label {
                id: tip
                objectName: "tip"
                y: parent.height - height - (back.hasButtons ? Theme.touch : 0)
                width: parent.width; height: 46
                centred: true
                size: 24
            }
            Row {
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                spacing: 24

                Button { objectName: "btn_all"; width: 220; text: Msg.AllDisciples }
                Button { objectName: "btn_study"; width: 220; text: Notice.StudyingOnly }
                Button { objectName: "btn_call"; width: 220; text: Notice.DispatchDisciples }
                Button { objectName: "btn_callall"; width: 220; kind: Button.Main; text: Msg.SendAll }
                Button { objectName: "btn_recallall"; width: 220; kind: Button.Main; text: Msg.RecallAll }
            }
            Guide {
                x: recruit.x + recruit.width / 2; y: recruit.y + recruit.height - 18
                below: true
                opacity: back.recruiting ? 1 : 0
                target: recruit
                text: Msg.GuideRecruit
            }
        }
    }
}
