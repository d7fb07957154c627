import QtQuick
import Quinmora
import "../kit"

// A card with a small picture and a title in its top left corner. Its content starts at y 56.
Card {
    property alias sprite: emblem.sprite
    property alias title: caption.text
    readonly property real titleEnd: caption.x + caption.width

    width: parent.width

    Picture { id: emblem; x: 12; y: 8; width: 44; height: 44 }
    Label { id: caption; x: 64; y: 8; height: 44; size: 28; color: Theme.azurite }
}
