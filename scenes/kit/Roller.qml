import QtQuick

Item {
    x: -8; width: parent.width + 16; height: 30

    Rectangle {
        anchors { fill: parent; topMargin: 4; bottomMargin: 4 }
        radius: 9
        border { width: 2; color: Theme.ink }
        gradient: Gradient {
            GradientStop { position: 0; color: "#EDD595" }
            GradientStop { position: 1; color: "#96722C" }
        }
    }
    Rectangle {
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        radius: 5
        border { width: 2; color: Theme.ink }
        gradient: Gradient {
            GradientStop { position: 0; color: "#6D4830" }
            GradientStop { position: 0.3; color: "#8F6242" }
            GradientStop { position: 1; color: "#3C2517" }
        }
    }
}
