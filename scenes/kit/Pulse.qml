import QtQuick
import Quinmora

// The clock of an endless animation. It moves on the engine's slow beat, and only while it can be seen; on the
// ground, the sect view, it stands while a window or a tip veils it.
Item {
    property bool running: true
    property real period: 1.2
    property bool ground: false

    // 0 to 1; read only while it runs and can be seen, so that a pulse at rest is not woken by the beat
    readonly property real phase: running && visible ? (ground ? Engine.groundBeat : Engine.beat) % period / period : 0
    readonly property real wave: 0.5 - 0.5 * Math.cos(2 * Math.PI * phase)  // 0 to 1 and back
}
