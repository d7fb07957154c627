import QtQuick
import Quinmora
import "../kit"

Bar {
    property alias sprite: mark.sprite

    y: 772; width: 210; height: 22
    tint: value < 1 ? Theme.azurite : Theme.gold

    Picture { id: mark; x: -62; y: -17; width: 56; height: 56 }
}
