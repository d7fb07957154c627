pragma Singleton
import QtQuick

// A blue-green landscape on rice paper. Each text colour keeps a contrast of 4.5 to 1 on its ground.
QtObject {
    readonly property color paper: "#F3EBD8"
    readonly property color ink: "#23282B"
    readonly property color malachite: "#3F7D68"
    readonly property color azurite: "#2F5D7C"
    readonly property color cinnabar: "#B5402F"
    readonly property color gold: "#C9A24B"

    // Grounds.
    readonly property color paperLight: "#FBF6E9"
    readonly property color paperShade: "#E6DABE"
    readonly property color jade: "#D5E3D3"
    readonly property color line: "#C4B187"
    readonly property color wood: "#5A3A26"
    readonly property color veil: "#A6151C20"
    readonly property color inkGlass: "#E023282B"

    // Text on paper, besides ink, azurite and cinnabar.
    readonly property color faded: "#5C5C54"
    readonly property color pine: "#2B6150"
    readonly property color bronze: "#785814"

    // Text on ink, besides paper.
    readonly property color paleGold: "#F0D78F"

    readonly property int smallText: 22
    readonly property int bodyText: 26
    readonly property int largeText: 30
    readonly property int titleText: 36

    readonly property int touch: 72
    readonly property int gap: 12

    // The height of as many whole rows as fit in `room`, so that a list shows no row cut across at its edge.
    function wholeRows(room, rowHeight, spacing) {
        const pitch = rowHeight + spacing
        return Math.max(1, Math.floor((room + spacing) / pitch)) * pitch - spacing
    }

    // Counts the openings of windows, so that the latest lies on top.
    property int openings: 0

    // The title plaques of the frames, so that the lines that float over the screen can keep clear of those
    // in sight. Given anew whenever a frame is made, moves or goes.
    property var titles: []
}
