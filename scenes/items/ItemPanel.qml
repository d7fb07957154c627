import QtQuick
import "../kit"

DetailPanel {
    facts: [
        Label { objectName: "type"; color: Theme.faded },
        Chip { labelName: "quality"; sprite: "" }
    ]
}
