import QtQuick
import Quinmora
import "../kit"

Tappable {
    property alias sprite: picture.sprite

    height: 76

    RoundedBox {
        anchors.fill: parent
        radius: 14
        color: "#F7FBF6E9"
        border { width: 2; color: Theme.gold }
    }
    Picture { id: picture; x: 8; y: 10; width: 56; height: 56 }
}
