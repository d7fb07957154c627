import QtQuick
import QtQuick.Window
import Quinmora
import "kit"

// What keeps the game from starting: a small scroll of its own, with the one way out.
Window {
    id: window

    property real zoom: 1

    width: Math.round(canvas.width * zoom)
    height: Math.round(canvas.height * zoom)
    color: Theme.ink

    Item {
        id: canvas
        width: 660
        height: scroll.height + 64
        scale: window.zoom
        transformOrigin: Item.TopLeft

        Scroll {
            id: scroll
            objectName: "window"
            width: 620
            height: quit.y + quit.height + 150
            title: Notice.CannotStart
            closable: false

            // Anchored rather than in a column, so that the window knows its height as soon as the words are in.
            Paragraph {
                id: sentence
                objectName: "sentence"
                y: 14
                width: parent.width
            }
            Paragraph {
                id: place
                objectName: "place"
                anchors { top: sentence.bottom; topMargin: 18 }
                width: parent.width
                size: Theme.smallText
                color: Theme.faded
                wrapMode: Text.WrapAnywhere
            }
            Button {
                id: quit
                objectName: "btn_quit"
                anchors { top: place.bottom; topMargin: 24; horizontalCenter: parent.horizontalCenter }
                width: 260
                kind: Button.Main
                text: Msg.QuitGame
            }
        }
    }
}
