import QtQuick
import Quinmora
import "../kit"

Modal {
    Group {
        objectName: "window"

        Scroll {
            height: sheet.height + 130
            title: Msg.MainHall

            Group {
                objectName: "img_back"

                Column {
                    id: sheet
                    y: 6; width: parent.width
                    spacing: 10

                    // It gives way to a running research, so that no button moves under the finger.
                    Banner { height: 380 - research.height; sprite: "art/scene/banner/main_hall" }
                    PostPanel {
                        headTitle: Msg.PostMaster
                        headTappable: false

                        Stat {
                            objectName: "Energy"
                            x: 40; y: 176; width: 170; height: 32
                            caption: Msg.Energy
                            value { size: 24; color: Theme.pine }
                        }
                    }
                    Card {
                        objectName: "policy"
                        width: parent.width; height: research.y + research.height

                        Heading { y: 6; text: Msg.Policies }
                        ResearchPanel {
                            id: research
                            y: 50; height: running ? 200 : 110

                            Picture { objectName: "icon"; y: 6; width: 100; height: 100 }
                            Label { objectName: "name"; x: 112; y: 4; width: parent.width - x; height: 38; size: 28 }
                            Paragraph {
                                objectName: "info"
                                x: 112; y: 46; width: parent.width - x
                                size: Theme.smallText
                                color: Theme.faded
                            }
                        }
                    }
                    Row {
                        id: actions
                        spacing: 10

                        Button { id: policies; objectName: "btn_policy"; width: 360; height: 84; kind: Button.Main; text: Msg.ViewPolicies }
                        Button {
                            objectName: "btn_ling"
                            width: 250; height: 84
                            text: Msg.Decree
                            label { x: 50; width: 190 }

                            Picture { x: 40; y: 16; width: 50; height: 50; sprite: "art/ui/button/decree" }
                        }
                    }
                    RecordPanel {}
                }
                Guide {
                    x: policies.width / 2; y: sheet.y + actions.y + policies.height - 22
                    below: true
                    target: policies
                    text: Msg.GuideOpenPolicies
                }
            }
        }
        PolicyList {}
        DecreePanel {}
    }
}
