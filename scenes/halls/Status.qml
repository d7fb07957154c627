import QtQuick
import "../kit"

// What stands in the place of a card's button.
Paragraph {
    x: 16; y: parent.height - height - 12; width: parent.width - 32; height: Theme.touch
    centred: true
    verticalAlignment: Text.AlignVCenter
    size: 24
}
