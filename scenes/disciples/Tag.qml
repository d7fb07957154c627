import QtQuick
import Quinmora
import "../kit"

RoundedBox {
    property alias name: words.objectName

    width: Math.max(height, words.width + 10); height: 26
    radius: 9
    color: Theme.inkGlass
    visible: opacity > 0
    opacity: words.text === "" ? 0 : 1

    Label { id: words; anchors.centerIn: parent; size: Theme.smallText; color: Theme.paleGold }
}
