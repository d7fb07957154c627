import QtQuick
import Quinmora
import "../kit"

Modal {
    Group {
        objectName: "window"

        Scroll {
            height: sheet.height + 130
            title: Msg.SectAffairs

            Flow {
                id: sheet

                readonly property real half: (width - spacing) / 2

                objectName: "img_back"
                y: 6; width: parent.width
                spacing: 10

                Section {
                    objectName: "student"
                    width: sheet.half; height: 220
                    sprite: "art/ui/button/disciples"
                    title: Msg.Disciples

                    Stat { objectName: "student_e"; x: 16; y: 56; caption: Msg.AllDisciples; value.size: 24 }
                    Stat { objectName: "student_vip"; x: 16; y: 92; caption: Msg.InnerDisciple; value.size: 24 }
                    Button {
                        objectName: "btn_select"
                        x: 16; y: 136; width: parent.width - 32
                        text: Msg.RecruitDisciples
                        label.width: wait.text === "" ? width - 20 : 160

                        Label { id: wait; objectName: "time"; x: 170; width: 84; height: 68; centred: true; size: 24; color: Theme.paperLight }
                        TipDot {}
                    }
                }
                Section {
                    objectName: "house"
                    width: sheet.half; height: 220
                    sprite: "art/ui/button/house"
                    title: Msg.DiscipleHousing

                    Label { objectName: "num"; x: 16; y: 56; width: parent.width - 32; height: 36; size: 24 }
                    Bar { x: 16; y: 101; width: parent.width - 32 }
                    PricedButton { objectName: "btn_add"; x: 16; y: 136; text: Msg.Build }
                    Status { objectName: "time"; color: Theme.pine }
                    Status { objectName: "tip_max"; text: Msg.HousingLimitReached; color: Theme.bronze }
                }
                ArrayPanel {}
                Section {
                    id: agents
                    objectName: "journalist"
                    height: 160
                    sprite: "art/ui/button/agent"
                    title: Msg.Intelligence

                    HelpButton { x: agents.titleEnd - 4; y: -4 }
                    Label { objectName: "coverage"; x: 16; y: 84; width: 224; height: 36; size: 24 }
                    Group {
                        objectName: "scroll"

                        Row {
                            objectName: "grid"
                            anchors { right: parent.right; rightMargin: 4 }
                            y: 16

                            Template { Seat { width: 122 } }
                        }
                    }
                }
                Section {
                    objectName: "affair"
                    width: sheet.half; height: 184
                    sprite: "art/ui/button/affairs"
                    title: Msg.OutsideAffairs

                    Stat { objectName: "belief"; x: 16; y: 56; caption: Msg.Pending }
                    Button { objectName: "btn_belief"; x: 16; y: 100; width: parent.width - 32; text: Notice.LookInto; TipDot {} }
                }
                Section {
                    objectName: "sushi"
                    width: sheet.half; height: 184
                    sprite: "art/ui/button/preceptor"
                    title: Notice.WorldlyAffairs

                    Label { x: 16; y: 56; width: parent.width - 32; height: 36; text: Notice.WorldlyAffairsHint; size: 24; color: Theme.faded }
                    Button { objectName: "btn_sushi"; x: 16; y: 100; width: parent.width - 32; text: Notice.LookInto; TipDot {} }
                }
                RecordPanel {}
            }
        }
        AffairList {}
        WorldlyAffairs {}
    }
}
