import QtQuick
import Quinmora
import "../kit"

// The body of a pop-up about one thing: its "icon" and "name", a few `facts` beside them, and its "info".
// Its children follow below.
Column {
    property alias color: plate.color
    property alias facts: facts.data

    objectName: "img_back"
    width: parent.width
    topPadding: 16
    bottomPadding: 16
    spacing: 16

    Item {
        width: parent.width; height: 148

        RoundedBox {
            id: plate
            x: 12; width: 148; height: 148
            radius: 18
            color: Theme.jade
            border { width: 2; color: Theme.wood }

            Rectangle {
                anchors { fill: parent; margins: 5 }
                radius: 14
                gradient: Gradient {
                    GradientStop { position: 0; color: "#70FFFFFF" }
                    GradientStop { position: 1; color: "#10FFFFFF" }
                }
            }
            Picture { objectName: "icon"; anchors { fill: parent; margins: 10 } }
        }
        Column {
            id: facts
            anchors { left: plate.right; leftMargin: 24; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 8

            Label { objectName: "name"; width: parent.width; size: Theme.titleText; color: Theme.azurite }
        }
    }
    Card {
        width: parent.width; height: info.height + 36

        Paragraph { id: info; objectName: "info"; x: 20; y: 20; width: parent.width - 40 }
    }
}
