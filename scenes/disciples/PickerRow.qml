import QtQuick
import Quinmora
import "../kit"

// One disciple of the picker.
Tappable {
    id: row

    property bool striped: false

    height: 108
    sinks: false

    Rectangle {
        anchors.fill: parent
        color: row.containsPress ? Theme.jade : row.striped ? "#B0FBF6E9" : "transparent"
    }
    Item {
        anchors.fill: parent

        Tappable {
            property alias mirrored: face.mirrored
            property alias upsideDown: face.upsideDown

            objectName: "icon"
            x: 6; y: 4; width: 96; height: 96

            Portrait { id: face; objectName: ""; width: parent.width }
        }
        Bar { objectName: "curlife"; x: 6; y: 94; width: 96; height: 11; tint: Theme.cinnabar }
        Label {
            id: name
            objectName: "name"
            x: 114; y: 6; height: 42
            size: text.length > 7 ? Theme.smallText : 28
            color: Theme.azurite
        }
        Row {
            objectName: "symbol"
            anchors { left: name.right; leftMargin: 8 }
            y: 12
            spacing: 4

            Mark { objectName: "vip"; color: Theme.bronze; text: Notice.InnerMark }
            Mark { objectName: "new"; color: Theme.pine; text: Notice.NewMark }
            Picture { objectName: "buff"; width: 30; height: 30 }
            Picture { objectName: "buff2"; width: 30; height: 30 }
        }
        Mark {
            objectName: "tip_willdie"
            x: parent.width - width - 2; y: 12
            color: Theme.cinnabar
            text: Notice.LifeRunningOut
        }
        Row {
            objectName: "atts"
            x: 108; y: 48; width: parent.width - x

            Cell { objectName: "level"; width: 74 }
            Cell { objectName: "talent"; width: 74 }
            Cell { objectName: "position" }
            Cell { objectName: "scene" }
            Item {
                objectName: "character"
                width: 118; height: 56

                Row {
                    anchors.centerIn: parent

                    TraitIcon { objectName: "0" }
                    TraitIcon { objectName: "1" }
                    TraitIcon { objectName: "2" }
                }
            }
            Cell { objectName: "state"; width: parent.width - x }
        }
    }
}
