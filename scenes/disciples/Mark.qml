import QtQuick
import Quinmora
import "../kit"

RoundedBox {
    property alias text: words.text

    width: words.width + 12; height: 30
    radius: 6
    visible: false

    Label { id: words; anchors.centerIn: parent; size: Theme.smallText; color: Theme.paperLight }
}
