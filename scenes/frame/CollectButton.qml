import QtQuick
import Quinmora
import "../kit"

// The pick that collects spirit stones: it swings at the trigger `get`, and by itself once "wa" is `auto`.
Tappable {
    id: button

    function get() { swing.restart(); sparks.play() }

    objectName: "btn_getmoney"
    width: 124; height: 128

    RoundedBox {
        x: 4; width: 116; height: 116
        radius: 58
        color: Theme.cinnabar
        border { width: 3; color: Theme.gold }

        RoundedBox {
            anchors { fill: parent; margins: 9 }
            radius: width / 2
            color: Theme.paperLight
            border { width: 2; color: Theme.gold }
        }
    }
    Picture {
        id: pick

        property bool auto: false
        property real swung: 0

        objectName: "wa"
        x: 22; y: 14; width: 80; height: 80
        sprite: "art/ui/button/collect"
        scale: 1 + 0.12 * (swung + pulse.wave)

        Pulse { id: pulse; running: pick.auto; ground: true }
        NumberAnimation on swung { id: swing; running: false; from: 1.5; to: 0; duration: 300 }
    }
    Burst { id: sparks; x: 62; y: 50; reach: 90; sparks: 8; duration: 500 }
    RoundedBox {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 112; height: 30
        radius: 8
        color: "#A93A2A"
        border { width: 1; color: Theme.gold }

        Label { anchors.centerIn: parent; text: Msg.CollectStones; size: Theme.smallText; color: Theme.paperLight }
    }
    Bar {
        id: cooldown

        property real seconds: 0

        x: 12; y: 86; width: 100; height: 12
        tint: Theme.cinnabar
        visible: false

        NumberAnimation on value { running: cooldown.visible; from: 0; to: 1; duration: 1000 * cooldown.seconds }
    }
}
