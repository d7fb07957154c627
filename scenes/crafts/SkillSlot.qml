import QtQuick
import Quinmora
import "../kit"

// The place of one of the sect's skills: "icon", "level" and "name" under the name of its kind.
Item {
    property alias kind: kindName.text
    property alias backName: back.objectName
    property alias color: cell.color
    readonly property alias cell: cell

    width: 150
    height: 196

    Label {
        id: kindName
        y: 6; width: parent.width; height: 32
        centred: true
        size: 24
        color: Theme.azurite
    }
    Item {
        id: back
        anchors.horizontalCenter: parent.horizontalCenter
        y: 42; width: cell.width; height: cell.height

        IconCell { id: cell; objectName: "icon" }
        RoundedBox {
            x: cell.width - 28; y: cell.height - 34
            width: 40; height: 40
            radius: 20
            color: Theme.ink
            border { width: 2; color: Theme.gold }
            visible: level.text !== ""

            Label { id: level; objectName: "level"; anchors.centerIn: parent; size: Theme.smallText; color: Theme.paleGold }
        }
    }
    Paragraph {
        objectName: "name"
        x: 8; y: 150; width: parent.width - 16; height: 48
        centred: true
        verticalAlignment: Text.AlignVCenter
        lineHeightMode: Text.FixedHeight
        lineHeight: 24
        size: Theme.smallText
    }
}
