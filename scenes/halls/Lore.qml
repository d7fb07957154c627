import QtQuick
import "../kit"

Paragraph {
    x: 16; y: 56; width: parent.width - 32
    size: Theme.smallText
    color: Theme.faded
}
