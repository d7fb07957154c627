import QtQuick
import Quinmora
import "../kit"

// The lines that float over the screen. Each kind has its own band, so that none hides another kind.
Group {
    id: lines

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
