import QtQuick
import Quinmora
import "../kit"

Tappable {
    property alias mirrored: picture.mirrored

    width: Theme.touch; height: Theme.touch

    Picture { id: picture; anchors.centerIn: parent; width: 36; height: 48; sprite: "art/ui/kit/arrow" }
}
