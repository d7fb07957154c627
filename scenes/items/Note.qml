import QtQuick
import Quinmora
import "../kit"

Row {
    property alias sprite: sign.sprite
    property alias label: words

    anchors.horizontalCenter: parent.horizontalCenter
    y: 12
    spacing: 8

    Picture { id: sign; width: 44; height: 44 }
    Label { id: words; height: 44 }
}
