import QtQuick
import Quinmora

// Anything that can be tapped or held. It has no look of its own.
MouseArea {
    id: area

    readonly property bool tappable: true
    property bool sinks: true

    signal tapped
    signal pointerDown
    signal pointerUp

    // Runs before the handlers of `tapped`; a toggle flips itself here.
    signal aboutToTap

    scale: sinks && containsPress ? 0.96 : 1
    cursorShape: Qt.PointingHandCursor

    onClicked: mouse => {
        Engine.buttonClicked(area, mouse.x, mouse.y)
        aboutToTap()
        tapped()
    }
    onPressedChanged: pressed ? pointerDown() : pointerUp()
}
