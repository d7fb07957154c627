import QtQuick
import Quinmora
import "../kit"

Modal {
    id: root
    rank: 1
    onVisibleChanged: if (visible) sparks.play()

    Scroll {
        objectName: "window"
        height: 164 + Math.min(grid.height, 760)
        title: Msg.Obtained

        Scroller {
            objectName: "img_back"
            anchors { fill: parent; topMargin: 20; bottomMargin: 20 }
            contentHeight: grid.height

            Grid {
                id: grid
                objectName: "grid"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 4
                bottomPadding: 44
                columnSpacing: 40
                rowSpacing: 48

                Template {
                    IconCell {
                        width: 112

                        Label {
                            objectName: "name"
                            anchors { top: parent.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
                            width: 150
                            centred: true
                            size: Theme.smallText
                        }
                    }
                }
            }
        }
    }
    Burst { id: sparks; anchors.centerIn: parent; reach: 320; sparks: 16 }
}
