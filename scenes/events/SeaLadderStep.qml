import QtQuick
import Quinmora
import "../kit"

// One sea monster of the ladder. The one whose turn it is stands out in gold.
Card {
    id: step

    // Set with the lock and the mark of a beaten one. Read from their visibility, it would change for every
    // row each time that the window is shown or hidden.
    property bool current: false

    color: current ? "#FBEFCB" : "#D9FBF6E9"
    border { width: current ? 2 : 1; color: current ? Theme.bronze : Theme.line }

    Rectangle {
        x: 10; y: 10; width: 168; height: 168
        radius: 10
        border { width: 2; color: Theme.bronze }
        gradient: Gradient {
            GradientStop { position: 0; color: "#DCEBE4" }
            GradientStop { position: 1; color: "#6F9FB0" }
        }

        // Read ahead: the ladder, opened, would otherwise read a dozen of them in its first frame.
        Picture {
            objectName: "icon"
            anchors { fill: parent; margins: 4 }
            readAhead: true
        }
        RoundedBox {
            id: lock
            objectName: "lock"
            anchors.fill: parent
            radius: 10
            color: "#70152330"

            Picture { x: 110; y: 110; width: 52; height: 52; sprite: "art/ui/button/lock" }
        }
        RoundedBox {
            width: 40; height: 32
            radius: 10
            color: Theme.ink

            Label { objectName: "step"; anchors.centerIn: parent; size: Theme.smallText; color: Theme.paleGold }
        }
    }
    Label { id: name; objectName: "name"; x: 194; y: 10; height: 42; size: Theme.largeText }
    Label {
        objectName: "info"
        anchors { left: name.right; leftMargin: 10; right: attack.left; baseline: name.baseline }
        size: Theme.smallText
        color: Theme.faded
    }
    Stat { objectName: "power"; x: 194; y: 52; width: 260; caption: Msg.RecommendedPower; value.color: Theme.azurite }
    Button {
        id: attack
        objectName: "btn_attack"
        anchors { right: parent.right; rightMargin: 10 }
        y: 12; width: 136
        kind: step.current ? Button.Main : Button.Quiet
        text: Msg.Challenge
    }
    Group {
        objectName: "reward"

        Chip { objectName: "money"; x: 194; y: 98 }
        Chip { objectName: "gem"; x: 194; y: 140; sprite: "art/ui/money/gem" }
        Row {
            objectName: "items"
            anchors { right: parent.right; rightMargin: 10 }
            y: 100
            spacing: 6

            Template { IconCell { width: 76 } }
        }
    }
    Rectangle {
        id: done
        objectName: "done"
        x: 200; y: 110; width: 140; height: 54
        radius: 8
        rotation: -6
        antialiasing: true
        color: "transparent"
        border { width: 3; color: Theme.cinnabar }

        Label { anchors.centerIn: parent; text: Msg.Defeated; size: 32; color: Theme.cinnabar }
    }
}
