import QtQuick
import Quinmora

Picture {
    anchors.horizontalCenter: parent.horizontalCenter
    y: 42; width: 20; height: 28
    sprite: "art/ui/kit/arrow"
}
