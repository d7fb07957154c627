import QtQuick
import Quinmora
import "../kit"

// The dialogs that stop the clock: their shared backdrop, the open ones, and their three templates.
Group {
    component Tip: Group {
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

    objectName: "tips"

    Rectangle {
        objectName: "back"
        anchors.fill: parent
        color: Theme.veil
        visible: false
    }
    Group { objectName: "open" }

    Template {
        objectName: "plain"

        Tip {
            Button { objectName: "btn_confirm"; kind: Button.Main; text: Msg.GotIt }
        }
    }
    Template {
        objectName: "confirm"

        Tip {
            Button { objectName: "btn_cancel"; kind: Button.Quiet; text: Msg.Cancel }
            Button { objectName: "btn_confirm"; kind: Button.Main; text: Msg.Confirm }
        }
    }
    Template {
        objectName: "openwindow"

        Tip {
            Button { objectName: "btn_view" }
            Button { objectName: "btn_confirm"; kind: Button.Main; text: Msg.GotIt }
        }
    }
}
