import QtQuick
import "kit"

Button {
    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height / 2 + 270
    width: 360; height: 100
    kind: Button.Main
    label.size: 40
}
