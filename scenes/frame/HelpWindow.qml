import QtQuick
import Quinmora
import "../kit"

Modal {
    rank: 1

    Scroll {
        objectName: "window"
        width: 660
        height: Math.min(1100, 170 + words.height)
        title: Msg.Help

        Scroller {
            anchors { fill: parent; margins: 14; topMargin: 20 }
            contentHeight: words.height

            Paragraph { id: words; objectName: "txt_content"; width: parent.width - 8 }
        }
    }
}
