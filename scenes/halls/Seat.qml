import QtQuick
import "../kit"

// A post and its holder: "icon", with "name" below.
Tappable {
    property alias portraitSize: portrait.width

    width: 136
    height: portrait.height + 50

    Portrait {
        id: portrait
        anchors.horizontalCenter: parent.horizontalCenter
        width: 88
    }
    Paragraph {
        objectName: "name"
        anchors.bottom: parent.bottom
        width: parent.width; height: 48
        centred: true
        verticalAlignment: Text.AlignVCenter
        lineHeightMode: Text.FixedHeight
        lineHeight: 24
        size: Theme.smallText
    }
}
