import QtQuick
import "../kit"

Item {
    id: gain

    property alias sprite: chip.sprite

    signal normal
    signal big

    y: 190
    opacity: 0
    onNormal: rise.start()
    onBig: { scale = 1.5; rise.start() }

    Chip {
        id: chip
        objectName: "back"
        anchors.horizontalCenter: parent.horizontalCenter
    }
    ParallelAnimation {
        id: rise

        NumberAnimation { target: gain; property: "y"; to: 64; duration: 1500 }
        SequentialAnimation {
            NumberAnimation { target: gain; property: "opacity"; to: 1; duration: 150 }
            PauseAnimation { duration: 950 }
            NumberAnimation { target: gain; property: "opacity"; to: 0; duration: 400 }
        }
    }
}
