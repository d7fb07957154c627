import QtQuick
import Quinmora
import "../kit"

Item {
    id: suspense

    property alias sprite: subject.sprite
    property real sway: 0  // degrees, at the height of it
    property real progress: 0

    x: parent.width / 2; y: parent.height / 2 - 110
    visible: false

    NumberAnimation on progress { running: suspense.visible; from: 0; to: 1; duration: 2000 }

    RoundedBox {
        anchors.centerIn: parent
        width: 520; height: 520
        radius: 260
        scale: Math.min(1, 0.6 + 4 * suspense.progress)
        color: "#F21B2A2E"
        border { width: 4; color: Theme.gold }

        Repeater {
            model: 3

            RoundedBox {
                required property int index
                readonly property real age: (2 * suspense.progress + index / 3) % 1

                anchors.centerIn: parent
                width: 500; height: 500
                radius: 250
                scale: 0.3 + 0.7 * age
                opacity: 0.5 * (1 - age)
                color: Theme.paleGold
            }
        }
    }
    Picture {
        id: subject
        anchors.centerIn: parent
        width: 320; height: 320
        scale: 0.6 + 0.4 * suspense.progress
        rotation: suspense.sway * suspense.progress * Math.sin(40 * suspense.progress)
    }
    Burst { playing: true; reach: 300; sparks: 16; duration: 1100 }
}
