import QtQuick
import Quinmora

// The root of a window or of one of its sub-panels: hidden until opened, it veils what lies behind it.
// The one opened last lies on top of its siblings of the same rank.
Rectangle {
    property int rank: 0        // 1 for a pop-up that must stay above a window reopened beneath it
    property bool blurs: true   // the blur marker; it counts on the root of a window only

    signal raise

    anchors.fill: parent
    color: Theme.veil
    visible: false
    onVisibleChanged: if (visible) raise()
    Component.onCompleted: Engine.addVeil(this)
    onRaise: z = rank * 1e9 + ++Theme.openings

    Shield {}
    // In front of all that the window holds.
    WholeRepaint { anchors.fill: parent; z: 1e12 }
}
