import QtQuick
import Quinmora

// A decoration that drifts across the painting for a while each time `plane` names one of its three routes.
// It moves on the ground's slow beat, so that an idle screen costs next to nothing, and a veiled one nothing.
Picture {
    property int plane: 0
    property var routes  // of [x, y, dx, dy]

    readonly property real flightTime: 6.5
    property var route: routes[0]
    property real takeOff: -flightTime
    readonly property real flown: parent.visible ? Math.min(1, (Engine.groundBeat - takeOff) / flightTime) : 1

    // On whole pixels: a step of less than one then moves nothing and draws nothing.
    x: Math.round(route[0] + route[2] * flown)
    y: Math.round(route[1] + route[3] * flown)
    height: width * 5 / 8
    mirrored: route[2] < 0
    opacity: Math.min(1, 4 * flown, 4 * (1 - flown))

    // A flight that a veil holds up is finished before the next sets out.
    onPlaneChanged: {
        if (plane === 0 || flown < 1) return
        route = routes[(plane - 1) % routes.length]
        takeOff = Engine.groundBeat
    }
}
