import QtQuick
import Quinmora
import "../kit"

RoundedBox {
    id: line

    property alias label: words
    property color tint: Theme.paper

    x: (720 - width) / 2
    width: words.width + 48
    height: words.height + 22
    radius: 16
    color: "#F023282B"
    border { width: 2; color: Theme.gold }
    visible: false

    NumberAnimation on opacity { running: line.visible; from: 0; to: 1; duration: 160 }

    Paragraph {
        id: words
        objectName: "msg"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 656)
        lineHeight: 1
        centred: true
        color: line.tint
    }
}
