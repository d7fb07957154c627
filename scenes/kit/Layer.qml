import QtQuick
import Quinmora

Picture {
    x: 2; y: 2; width: parent.width - 4; height: parent.height - 4
    mirrored: parent.mirrored
}
