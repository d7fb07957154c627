import QtQuick
import Quinmora
import "../kit"

Scroll {
    height: sections.height + 132
    titleName: "name"

    Column {
        id: sections
        width: parent.width
        spacing: 8

        Banner { objectName: "picture"; height: 260 }
        Heading { objectName: "info" }
        Card {
            width: parent.width; height: 212

            Tappable {
                objectName: "head"
                x: 16; y: 16; width: 144; height: 188

                Item {
                    objectName: "back_icon"

                    Portrait { width: 144 }
                }
                Label { objectName: "name"; y: 146; width: parent.width; height: 40; centred: true }
            }
            Item {
                id: facts

                property bool besieged: false

                objectName: "data"
                x: 180; y: 18; width: parent.width - x - 12

                Column {
                    spacing: 10

                    Stat { objectName: "power"; width: facts.width; caption: Msg.SectPowerLabel }
                    Stat { objectName: "relation"; width: facts.width; caption: Msg.RelationLabel }
                    Stat { objectName: "zhen"; width: facts.width; caption: Msg.ArrayShieldLabel }
                    Stat { objectName: "godbook"; caption: Msg.GodBookPagesLabel }
                }
                RoundedBox {
                    anchors { fill: war; leftMargin: -14; rightMargin: -14 }
                    radius: 10
                    color: facts.besieged ? "#9C3323" : Theme.pine
                }
                Label {
                    id: war
                    objectName: "state"
                    x: parent.width - width - 16; y: 138; height: 38
                    size: 24
                    color: Theme.paperLight
                }
            }
        }
        Heading { text: Msg.SectRelations }
        Card {
            objectName: "relation"
            width: parent.width; height: 136

            Grid {
                objectName: "list"
                x: 16; y: 8
                columns: 2

                Template { Label { width: 298; height: 40; size: 24 } }
            }
        }
        Label {
            objectName: "hint"
            width: parent.width; height: 32
            centred: true
            text: Notice.AgentsRevealMore
            size: Theme.smallText
            color: Theme.faded
        }
        Row {
            spacing: 10

            Button { objectName: "btn_call"; text: Msg.SendDisciples }
            Button { objectName: "btn_students"; text: Msg.MapViewDisciples }
            Button { objectName: "btn_gift"; text: Msg.Gift }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            Button {
                objectName: "btn_attack"
                width: 410
                kind: Button.Main
                text: Msg.Attack
                label { x: 30; width: 150 }

                Chip { x: 190; y: 15; labelName: "cost" }
            }
            Button { objectName: "btn_help"; text: Msg.Support }
            Button { objectName: "btn_retreat"; kind: Button.Quiet; text: Msg.Withdraw }
        }
    }
}
