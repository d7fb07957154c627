import QtQuick
import Quinmora
import "../kit"

// The circle of trigrams in which a disciple sits. It turns and shines while `study` is set.
Item {
    id: formation

    property bool study: false
    property bool dormant: false

    width: 280
    height: width

    Pulse { id: turn; running: formation.study; period: 12 }
    Pulse { id: breath; running: formation.study }

    Picture {
        anchors { fill: parent; margins: -70 }
        sprite: "art/ui/event/glow"
        visible: formation.study
        scale: 1.1 + 0.12 * breath.wave
    }
    Picture {
        anchors.fill: parent
        sprite: "art/ui/event/circle"
        rotation: 360 * turn.phase
        opacity: formation.dormant ? 0.35 : 1
    }
}
