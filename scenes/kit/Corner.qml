import QtQuick
import Quinmora

Picture {
    x: mirrored ? parent.width - width - 5 : 5
    y: upsideDown ? parent.height - height - 5 : 5
    width: 32; height: 32
    sprite: "art/ui/kit/corner"
    readAhead: true
}
