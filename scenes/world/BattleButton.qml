import QtQuick
import Quinmora
import "../kit"

// The way back to the battle list, over both the sect and the map.
IconButton {
    objectName: "btn_battle"
    x: 622; y: parent.height / 2 + 194; width: 88
    sprite: "art/ui/button/battle"
    text: Msg.Battle
    visible: false

    Pulse { id: pulse; period: 1 }
    RoundedBox {
        x: -4; y: -4; z: -1; width: 96; height: 96
        radius: 48
        color: Theme.cinnabar
        opacity: 0.35 + 0.65 * pulse.wave
    }
}
