import QtQuick
import Quinmora

// A lacquered button. Its label is the child "Text".
Tappable {
    id: button

    enum Kind { Plain, Main, Quiet }

    property int kind: Button.Plain
    property alias text: caption.text
    property alias label: caption

    readonly property color lacquer: kind === Button.Main ? "#A93A2A" : kind === Button.Plain ? "#326755" : Theme.paperLight

    width: 200
    height: Theme.touch

    RoundedBox {
        anchors { fill: parent; topMargin: 7; bottomMargin: 1 }
        radius: 14
        color: "#4023282B"
    }
    Rectangle {
        anchors { fill: parent; topMargin: 3; bottomMargin: 5 }
        radius: 14
        border { width: 2; color: button.kind === Button.Quiet ? Theme.wood : Qt.darker(button.lacquer, 1.8) }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(button.lacquer, 1.12) }
            GradientStop { position: 1; color: Qt.darker(button.lacquer, 1.14) }
        }

        RoundedBox {
            anchors { fill: parent; margins: 5 }
            radius: 10
            color: "transparent"
            border { width: 1; color: "#B0C9A24B" }
        }
    }
    Label {
        id: caption
        objectName: "Text"
        x: 10; width: parent.width - 20
        height: parent.height - 4
        centred: true
        size: 28
        color: button.kind === Button.Quiet ? Theme.ink : Theme.paperLight
    }
}
