import QtQuick
import Quinmora
import "../kit"

// A ring of beads with a light running round it.
Item {
    width: 56
    height: width

    Pulse { id: pulse; period: 1 }
    Repeater {
        model: 8

        RoundedBox {
            required property int index

            x: 23 + 22 * Math.sin(index * Math.PI / 4); y: 23 - 22 * Math.cos(index * Math.PI / 4)
            width: 10; height: 10
            radius: 5
            color: Theme.paleGold
            opacity: 1 - 0.85 * ((pulse.phase + 1 - index / 8) % 1)
        }
    }
}
