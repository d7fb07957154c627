import QtQuick
import Quinmora
import "../kit"

Group {
    default property alias buttons: row.data

    // Only the top tip takes taps, even where a lower one sticks out.
    data: [
        Shield {},
        Scroll {
            objectName: "img_back"
            width: 640
            height: Math.min(1100, 270 + Math.max(90, words.height))
            title: Msg.Hint
            closable: false

            Scroller {
                objectName: "img_txtback"
                anchors { fill: parent; margins: 16; bottomMargin: 110 }
                contentHeight: words.height

                Paragraph {
                    id: words
                    objectName: "txt_tip"
                    y: Math.max(0, (110 - height) / 2)
                    width: parent.width
                    size: 28
                    centred: lineCount <= 3
                }
            }
            Row {
                id: row
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                spacing: 40
            }
        }
    ]
}
