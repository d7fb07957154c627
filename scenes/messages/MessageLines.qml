import QtQuick
import Quinmora
import "../kit"

// The lines that float over the screen. Each kind has its own band, so that none hides another kind.
Group {
    id: lines

    component Line: Rectangle {
        id: line

        property alias label: words
        property color tint: Theme.paper

        x: (720 - width) / 2
        width: words.width + 48
        height: words.height + 22
        radius: 16
        color: "#F023282B"
        border { width: 2; color: Theme.gold }
        visible: false

        NumberAnimation on opacity { running: line.visible; from: 0; to: 1; duration: 160 }

        Paragraph {
            id: words
            objectName: "msg"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 656)
            lineHeight: 1
            centred: true
            color: line.tint
        }
    }

    // The newest line stands at the foot of its band and pushes the older ones up.
    component Band: Column {
        property real foot

        y: foot - height
        width: 720
        spacing: 6
    }

    objectName: "messages"

    Band {
        objectName: "queued_tip"
        foot: lines.height / 2 - 330

        Template { Line { tint: "#BFE3F2" } }
    }
    Band {
        objectName: "queued"
        foot: lines.height / 2 + 304

        Template { Line { tint: "#CDEBC5" } }
    }
    Band {
        objectName: "plain"
        foot: lines.height / 2 - 150

        Template {
            Line {
                signal big

                onBig: { tint = Theme.paleGold; label.size = Theme.titleText }
            }
        }
    }
    Band {
        objectName: "battle"
        foot: lines.height / 2 + 40

        Template { Line { label.size: 52; tint: Theme.paleGold; color: "#F08F2D20" } }
    }
}
