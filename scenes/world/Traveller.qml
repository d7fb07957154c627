import QtQuick
import Quinmora
import "../kit"

// One of the player's people on a flying sword. At `move` it flies its last step, which takes a world tick.
Item {
    id: traveller

    property real stepX: 0
    property real stepY: 0
    property real lag: 0

    signal move

    transform: Translate { x: -traveller.stepX * traveller.lag; y: -traveller.stepY * traveller.lag }
    onMove: flight.restart()
    onVisibleChanged: flight.complete()

    NumberAnimation { id: flight; target: traveller; property: "lag"; from: 1; to: 0; duration: 1000 }

    Item {
        id: sword

        property bool mirrored: false
        property bool upsideDown: false

        objectName: "feijian"
        transform: Scale { xScale: sword.mirrored ? -1 : 1; yScale: sword.upsideDown ? -1 : 1 }

        Picture {
            anchors.centerIn: parent
            width: 132; height: 66
            rotation: -10
            sprite: "art/scene/map/flying_sword"
        }
    }
    Portrait { x: -30; y: -66; width: 60 }
    RoundedBox {
        x: -width / 2; y: -100; width: name.width + 16; height: 32
        radius: 8
        color: Theme.inkGlass

        Label { id: name; objectName: "name"; anchors.centerIn: parent; color: Theme.paper }
    }
}
