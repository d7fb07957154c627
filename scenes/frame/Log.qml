import QtQuick
import Quinmora
import "../kit"

// The newest lines of the event record. Only those in view are laid out, so a new line costs little.
RoundedBox {
    objectName: "record"
    radius: 14
    color: "#F7FBF6E9"
    border { width: 2; color: Theme.gold }

    Group {
        objectName: "Scroll View"

        Item {
            objectName: "Viewport"
            anchors { fill: parent; margins: 8; leftMargin: 16; rightMargin: 10 }
            clip: true

            ListView {
                id: log

                property string text  // oldest line first
                readonly property var lines: text.split("\n").filter(line => line !== "").reverse()

                objectName: "Content"
                anchors.fill: parent
                model: lines.length
                verticalLayoutDirection: ListView.BottomToTop
                boundsBehavior: Flickable.StopAtBounds
                cacheBuffer: 0
                spacing: 4

                delegate: Paragraph {
                    required property int index

                    width: log.width
                    text: log.lines[index] ?? ""
                    size: Theme.smallText
                    lineHeight: 1
                    color: index === 0 ? Theme.ink : Theme.faded
                    // A line is shown whole or not at all, never cut through by the top of the panel.
                    visible: y >= log.contentY - 0.5
                }
            }
        }
    }
    Label { anchors.centerIn: parent; text: Notice.NoRecordYet; size: 24; color: Theme.faded; visible: log.count === 0 }
}
