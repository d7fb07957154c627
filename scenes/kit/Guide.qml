import QtQuick
import Quinmora

// A tutorial pointer. The finger rests on this item's position, above it or from `below`. The control that
// it means is its `target`.
Item {
    id: guide

    property alias text: words.text
    property Item target: parent
    property bool below: false
    property real shift: 0  // moves the words sideways, away from the screen's edge
    readonly property real bob: 10  // how far the finger moves away from its rest and back

    objectName: "guide"
    x: parent.width / 2
    y: below ? parent.height - 18 : 18
    z: 100
    visible: false

    Pulse { id: pulse; period: 1 }
    Picture {
        x: -27; y: guide.below ? guide.bob * pulse.wave : -64 - guide.bob * pulse.wave
        width: 64; height: 64
        sprite: "art/ui/button/pointer"
        upsideDown: guide.below
    }
    Rectangle {
        x: guide.shift - width / 2; y: guide.below ? 76 : -76 - height
        width: words.width + 32; height: 48
        radius: 14
        color: Theme.ink
        border { width: 2; color: Theme.gold }

        Label {
            id: words
            anchors.centerIn: parent
            size: 24
            color: Theme.paleGold
        }
    }
}
