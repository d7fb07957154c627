import QtQuick
import "../kit"

Button {
    anchors.horizontalCenter: parent.horizontalCenter
    width: 260; height: 80
    kind: Button.Main
}
