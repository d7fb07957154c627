import QtQuick
import Quinmora
import "../kit"

// What stays in sight over both the sect and the world map: name, year, purse, and the way to the other view.
Group {
    objectName: "information"

    Group {
        objectName: "img_back"

        Rectangle {
            width: parent.width; height: 92
            gradient: Gradient {
                GradientStop { position: 0; color: "#1B2A2E" }
                GradientStop { position: 1; color: "#28423F" }
            }

            Shield {}
            Rectangle { y: parent.height; width: parent.width; height: 3; color: Theme.gold }
        }
        Tappable {
            objectName: "img_name"
            x: 14; width: 262; height: 92
            sinks: false

            Label { objectName: "name"; y: 8; width: parent.width; height: 42; size: 32; color: Theme.paleGold }
        }
        Item {
            objectName: "time"
            x: 14; y: 52; width: 256; height: 30

            Label { objectName: "year"; width: 124; height: parent.height; size: 24; color: Theme.paper }
            Bar {
                x: 128; y: 9; width: parent.width - x; height: 12
                color: "#12171A"
                border.color: Theme.bronze
                tint: Theme.gold
            }
        }
        Purse { objectName: "money"; x: 282; width: 218; sprite: "art/ui/money/money" }
        Purse { objectName: "gem"; x: 506; width: 206; sprite: "art/ui/money/gem" }

        Passage {
            objectName: "btn_world"
            sprite: "art/ui/button/world"
            text: Msg.World

            TipDot { x: parent.width - 26; y: 2 }
        }
        Passage {
            objectName: "btn_school"
            sprite: "art/ui/button/sect"
            text: Msg.BackToSect
            visible: false
        }
        RoundedBox {
            objectName: "init_miniscene"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 116; width: advice.width + 56; height: 96
            radius: 16
            color: Theme.inkGlass
            border { width: 2; color: Theme.gold }
            visible: false

            Label { id: advice; x: 28; y: 10; height: 42; text: Msg.ChooseSectSite; size: 28; color: Theme.paleGold }
            Label {
                y: 54; width: parent.width; height: 32
                centred: true
                text: Notice.DragForMoreSeats
                size: Theme.smallText
                color: Theme.paper
            }
        }
    }
}
