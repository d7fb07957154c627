import QtQuick
import Quinmora
import "../kit"

Card {
    property alias sprite: picture.sprite
    property alias name: name.text
    property alias text: words.text

    width: parent.width; height: words.y + words.height + 12

    Picture { id: picture; anchors.verticalCenter: parent.verticalCenter; x: 16; width: 88; height: 88 }
    Label { id: name; x: 122; y: 12; size: 28; color: Theme.azurite }
    Paragraph { id: words; x: 122; y: 54; width: parent.width - x - 16; size: 24 }
}
