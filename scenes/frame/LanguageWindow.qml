import QtQuick
import Quinmora
import "../kit"

Modal {
    Scroll {
        objectName: "window"
        width: 560; height: 360
        title: Msg.SwitchLanguage

        ScrollList {
            id: list
            anchors { fill: parent; topMargin: 22 }
            spacing: 16

            Template {
                Tappable {
                    id: row

                    property bool on: false  // the language being read

                    width: list.cellWidth; height: 88

                    Card {
                        anchors.fill: parent
                        color: row.on ? Theme.jade : Theme.paperLight
                        border { width: 2; color: row.on ? Theme.malachite : Theme.line }
                    }
                    RoundedBox {
                        x: 28; y: 28; width: 32; height: 32
                        radius: 16
                        color: Theme.paperLight
                        border { width: 2; color: Theme.wood }

                        RoundedBox { x: 7; y: 7; width: 18; height: 18; radius: 9; color: Theme.cinnabar; visible: row.on }
                    }
                    Label { objectName: "name"; anchors.fill: parent; centred: true; size: 32 }
                }
            }
        }
    }
}
