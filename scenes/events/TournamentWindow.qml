import QtQuick
import Quinmora
import "../kit"

Modal {
    Group {
        objectName: "window"

        Group {
            objectName: "img_back"

            Scroll {
                height: 1176
                title: Msg.TournamentTitle

                Banner { height: 136; sprite: "art/scene/banner/tournament" }
                Rectangle {
                    objectName: "info"
                    x: 2; y: 92; width: parent.width - 4; height: 42
                    color: Theme.inkGlass

                    Label { objectName: "state"; anchors.fill: parent; centred: true; color: Theme.paleGold }
                }

                BracketColumn { objectName: "round1"; title: Msg.FirstRound; seats: 12; width: 184; wide: true; portraitSize: 56; fork: 198; reach: 222 }
                BracketColumn { objectName: "round2"; title: Msg.SecondRound; seats: 6; x: 206; fork: 126; reach: 152 }
                BracketColumn { objectName: "round3"; title: Msg.FinalRound; seats: 3; x: 342; bout: 3; fork: 128; reach: 156 }

                Picture { x: 424; y: 480; width: 260; height: 260; sprite: "art/ui/event/glow" }
                Picture { x: 518; y: 488; width: 72; height: 72; sprite: "art/ui/button/crown" }
                BracketColumn { objectName: "final"; title: Msg.Champion; seats: 1; x: 496; bout: 0; portraitSize: 104 }

                Card {
                    x: 488; y: 190; width: 132; height: 160

                    Label { y: 8; width: parent.width; centred: true; text: Msg.FinalPrize; size: 24; color: Theme.bronze }
                    IconCell { objectName: "reward"; x: 16; y: 46; width: 100 }
                }
                Card {
                    x: 488; y: 1030 - height; width: 132; height: rule.height + 20

                    Paragraph {
                        id: rule
                        x: 10; y: 12; width: 114
                        text: Msg.TournamentEntryRule
                        size: Theme.smallText
                        color: Theme.faded
                    }
                }
            }
            Modal {
                objectName: "select"

                Scroll {
                    width: 580; height: 440
                    title: Notice.Entrant

                    Portrait { anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 136 }
                    Label { objectName: "name"; y: 164; width: parent.width; centred: true; size: Theme.largeText }
                    Button { objectName: "btn_view"; x: 36; y: 228; text: Msg.ViewAttributes }
                    Button { objectName: "btn_cancel"; x: 268; y: 228; kind: Button.Main; text: Notice.WithdrawEntry }
                }
            }
        }
    }
}
