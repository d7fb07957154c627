import QtQuick
import Quinmora

// Sparks that fly out from this item's position: once at the trigger `play`, or on and on while `playing`.
Item {
    id: burst

    property real reach: 120
    property int sparks: 10
    property int duration: 700
    property bool playing: false
    property real progress: 1

    signal play

    objectName: "fx"
    onPlay: flight.restart()

    NumberAnimation on progress {
        id: flight
        running: false
        from: 0; to: 1
        duration: burst.duration
    }
    Pulse { id: pulse; running: burst.playing; period: burst.duration / 1000 }

    Repeater {
        model: burst.sparks

        Picture {
            required property int index
            readonly property real age: burst.playing ? (pulse.phase + index * 0.37) % 1 : burst.progress
            readonly property real angle: 2 * Math.PI * index / burst.sparks
            readonly property real flown: burst.reach * Math.sqrt(age) * (index % 2 ? 1 : 0.7)

            x: Math.cos(angle) * flown - 20; y: Math.sin(angle) * flown - 20
            width: 40; height: 40
            scale: Math.min(1, burst.reach / 100) * (1.1 - 0.6 * age)
            opacity: 1 - age * age
            // Spent, a spark still costs the renderer a look at it in every frame.
            visible: opacity > 0
            sprite: "art/ui/kit/spark"
        }
    }
}
