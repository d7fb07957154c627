import QtQuick
import "../kit"

Paragraph {
    x: 20; width: parent.width - 40
    centred: true
}
