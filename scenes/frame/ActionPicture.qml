import QtQuick
import Quinmora
import "../kit"

// Covers the screen while an action takes its course.
Rectangle {
    id: root
    objectName: "ani"
    anchors.fill: parent
    color: "#E6151C20"
    visible: false
    Component.onCompleted: Engine.addVeil(this)

    NumberAnimation on opacity { running: root.visible; from: 0; to: 1; duration: 250 }

    Shield {}
    Picture {
        objectName: "img"
        anchors.centerIn: parent
        width: 680; height: 680

        NumberAnimation on scale { running: root.visible; from: 0.85; to: 1; duration: 3000; easing.type: Easing.OutQuad }
    }
    Burst { anchors.centerIn: parent; playing: true; reach: 340; sparks: 18; duration: 2400 }
}
