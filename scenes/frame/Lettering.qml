import QtQuick
import Quinmora
import "../kit"

// The game's name with its seal and motto.
Item {
    width: 720; height: 230

    Label {
        anchors { centerIn: name; horizontalCenterOffset: 3; verticalCenterOffset: 4 }
        text: name.text
        font: name.font
        color: "#C0C9A24B"
    }
    Label {
        id: name
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -32 }
        height: 160
        text: Msg.GameTitle
        font { family: "LXGW WenKai"; pixelSize: 116; bold: true }  // the same in both languages
        color: "#1C3340"
    }
    RoundedBox {
        anchors { left: name.right; leftMargin: 16 }
        y: 28; width: 56; height: 100
        radius: 8
        color: Theme.cinnabar

        RoundedBox {
            anchors { fill: parent; margins: 4 }
            radius: 5
            color: "transparent"
            border { width: 2; color: Theme.paper }
        }
        Paragraph {
            anchors.centerIn: parent
            width: 44
            text: Notice.TitleSeal
            size: 36
            lineHeight: 0.92
            centred: true
            color: Theme.paperLight
        }
    }
    Heading { y: 170; text: Notice.TitleMotto }
}
