import QtQuick
import Quinmora
import "../kit"

Modal {
    objectName: "studyList"

    Scroll {
        objectName: "img_back"
        height: 1180
        title: Msg.Policies

        // The chart. Each line holds policies by their ids; where it is a chain, each opens the next.
        Item {
            id: chart

            readonly property var lines: [
                { y: 32, ids: [0, 1, 2], caption: Notice.PolicyGroupSect },
                { y: 108, ids: [3, 4] },
                { y: 212, ids: [5, 7, 9], chain: true, caption: Notice.PolicyGroupFellowship },
                { y: 288, ids: [6, 8, 10], chain: true },
                { y: 392, ids: [11, 12], caption: Notice.PolicyGroupAdvanced },
                { y: 468, ids: [19, 20, 21], chain: true },
                { y: 572, ids: [13, 15, 17], chain: true, caption: Notice.PolicyGroupNeighbours },
                { y: 648, ids: [14, 16, 18], chain: true }
            ]
            readonly property int gap: 16

            objectName: "list"
            width: parent.width; height: 720

            Repeater {
                model: chart.lines.filter(line => line.caption)

                Label {
                    required property var modelData

                    x: 6; y: modelData.y - 30; height: 28
                    text: modelData.caption
                    size: Theme.smallText
                    color: Theme.azurite

                    Rectangle { x: parent.width + 10; y: 14; width: chart.width - x - 12; height: 1; color: Theme.line }
                }
            }
            Template {
                Tappable {
                    id: cell

                    readonly property int policy: parseInt(objectName)
                    readonly property var line: chart.lines.find(line => line.ids.includes(policy)) ?? chart.lines[0]
                    readonly property int column: line.ids.indexOf(policy)

                    x: column * (width + chart.gap); y: line.y
                    width: (chart.width + chart.gap) / line.ids.length - chart.gap; height: Theme.touch
                    sinks: false

                    Rectangle {
                        x: -width; y: 33; width: chart.gap; height: 6
                        color: lock.visible ? Theme.line : Theme.malachite
                        visible: cell.line.chain === true && cell.column > 0
                    }
                    Card {
                        anchors.fill: parent
                        color: lock.visible ? Theme.paperLight : Theme.jade
                        border { width: lock.visible ? 1 : 2; color: lock.visible ? Theme.line : Theme.malachite }
                    }
                    Picture { objectName: "icon"; x: 5; y: 9; width: 54; height: 54 }
                    Picture { id: lock; objectName: "lock"; x: 36; y: 42; width: 26; height: 26; sprite: "art/ui/button/lock" }
                    Paragraph {
                        objectName: "name"
                        x: 62; width: parent.width - x; height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        lineHeight: 1
                        size: Theme.smallText
                    }
                    RoundedBox {
                        objectName: "select"
                        anchors { fill: parent; margins: -2 }
                        radius: 14
                        color: "transparent"
                        border { width: 4; color: Theme.cinnabar }
                    }
                }
            }
        }
        Card {
            id: detail
            objectName: "info"
            y: chart.height + 12; width: parent.width; height: 244
            z: 1
            border { width: 2; color: Theme.gold }

            Label { objectName: "name"; x: 16; y: 8; height: 42; size: Theme.largeText; color: Theme.azurite }
            Paragraph { objectName: "desc"; x: 16; y: 54; width: parent.width - 32; size: 24 }
            Group {
                objectName: "lock"

                Label { objectName: "front"; x: 16; y: 124; width: parent.width - 32; height: 32; size: Theme.smallText; color: Theme.cinnabar }
                Chip { id: cost; objectName: "cost"; x: 16; y: 178 }
                Chip { objectName: "time"; x: cost.x + cost.width + Theme.gap; y: 178; sprite: "art/ui/button/hourglass" }
                Button {
                    objectName: "btn_study"
                    x: parent.width - width - 16; y: 162
                    kind: Button.Main
                    text: Msg.Research

                    Guide { below: true; shift: -40; text: Msg.GuideResearchPolicy }
                }
            }
            Group {
                objectName: "unlock"

                Label { x: 16; y: 162; height: Theme.touch; text: Msg.Researched; size: 28; color: Theme.pine }
                Button { objectName: "btn_cancel"; x: parent.width - width - 16; y: 162; kind: Button.Quiet; text: Msg.RevokePolicy }
            }
        }
        Item {
            anchors { top: detail.bottom; bottom: parent.bottom }
            width: parent.width

            Label { anchors.centerIn: parent; text: Msg.MainHallHeading; size: 24; color: Theme.faded; visible: !studying.visible }
            Group {
                id: studying
                objectName: "studying"

                Paragraph { objectName: "desc"; anchors.fill: parent; centred: true; verticalAlignment: Text.AlignVCenter; size: 24; color: Theme.pine }
            }
        }
    }
}
