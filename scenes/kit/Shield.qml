import QtQuick

// Keeps presses, drags and the wheel from whatever lies behind it.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
