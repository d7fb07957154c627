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

        // The event needs the room that the view takes on a quiet day.
        Rectangle {
            width: parent.width; height: 260
            border { width: 2; color: Theme.bronze }
            visible: quiet.visible
            gradient: Gradient {
                GradientStop { position: 0; color: "#B9D3D2" }
                GradientStop { position: 1; color: Theme.paper }
            }

            Picture { anchors { fill: parent; margins: 2 } sprite: "art/ui/kit/wash"; fillMode: Picture.Stretch }
            Picture { objectName: "picture"; anchors { fill: parent; margins: 8 } }
        }
        Heading { objectName: "info" }
        Card {
            objectName: "event"
            width: parent.width; height: quiet.visible ? 96 : 340

            Label {
                id: quiet
                objectName: "off"
                anchors.fill: parent
                centred: true
                text: Notice.SiteIsQuiet
                color: Theme.faded
            }
            Item {
                objectName: "on"
                anchors { fill: parent; margins: 16 }

                RoundedBox { width: 200; height: 200; radius: 12; color: Theme.jade; border { width: 2; color: Theme.bronze } }
                Picture { objectName: "icon"; x: 6; y: 6; width: 188; height: 188 }
                Paragraph { objectName: "info"; x: 218; width: 13 * size }
                Label { objectName: "state"; x: 218; y: 84; width: parent.width - x; height: 36; color: Theme.cinnabar }
                Group {
                    objectName: "progress"

                    Label { objectName: "value"; x: 218; y: 136; width: parent.width - x; height: 34; centred: true; size: 24 }
                    Bar { x: 218; y: 174; width: parent.width - x; height: 24; tint: Theme.cinnabar }
                    Label { objectName: "state"; y: 228; width: 350; height: Theme.touch; color: Theme.bronze }
                }
                Button {
                    objectName: "btn_action"
                    x: parent.width - width; y: 230; width: 220
                    kind: Button.Main

                    TipDot {}
                }
            }
        }
        Item {
            objectName: "force"
            width: parent.width; height: ours.visible ? rivals.y + rivals.height : 0

            Heading { text: Msg.Factions; visible: ours.visible }
            Label { id: ours; objectName: "us"; y: 44; width: parent.width; height: 36; centred: true; color: Theme.pine }
            ScrollList {
                id: rivals
                y: 86; width: parent.width; height: Math.max(1, rowCount) * (80 + spacing)
                spacing: 6
                emptyText: Notice.NoRivalsHere
                visible: ours.visible

                Template {
                    Card {
                        width: rivals.cellWidth; height: 80

                        Label { objectName: "name"; x: 16; width: 104; height: parent.height; size: 28 }
                        Label { objectName: "num"; x: 126; width: 120; height: parent.height; size: 24; color: Theme.faded }
                        Label { objectName: "power"; x: 252; width: 220; height: parent.height; size: 24; color: Theme.faded }
                        Button { objectName: "btn_fight"; x: parent.width - width - 8; y: 5; width: 124; text: Msg.MapAttack }
                    }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40

            Button { objectName: "btn_call"; text: Msg.SendDisciples }
            Button { objectName: "btn_students"; text: Msg.MapViewDisciples }
        }
    }
}
