import QtQuick
import Quinmora

// The frame of a window: a hanging scroll with a title plaque and "btn_close". Its children lie on the paper,
// which is 76 narrower and 124 lower than the scroll.
Item {
    id: scroll

    default property alias content: paper.data
    property alias title: caption.text
    property alias titleName: caption.objectName  // for a title that the game fills in
    property alias closable: close.visible
    readonly property alias closeButton: close

    anchors.centerIn: parent
    anchors.verticalCenterOffset: 10
    width: 696
    height: 1160
    onYChanged: Theme.titles = Theme.titles.slice()

    Rectangle {
        id: silk
        anchors { fill: parent; margins: 12; topMargin: 24 }
        color: "#7FA594"
        border { width: 2; color: Theme.ink }

        Rectangle {
            anchors { fill: parent; margins: 11; topMargin: 28; bottomMargin: 24 }
            color: Theme.paper
            border { width: 1; color: Theme.bronze }

            // Every window shows its frame, which is read ahead so that no first opening waits for it.
            Picture {
                anchors.bottom: parent.bottom
                width: parent.width; height: Math.min(200, parent.height)
                sprite: "art/ui/kit/wash"
                fillMode: Picture.Stretch
                readAhead: true
            }
            Corner {}
            Corner { mirrored: true }
            Corner { upsideDown: true }
            Corner { mirrored: true; upsideDown: true }
        }
    }
    Roller { y: 12 }
    Roller { y: scroll.height - 28 }

    Item {
        id: paper
        anchors { fill: parent; margins: 38; topMargin: 78; bottomMargin: 46 }
    }

    Picture {
        id: plaque
        anchors.horizontalCenter: parent.horizontalCenter
        y: -12; width: 420; height: 84
        sprite: "art/ui/kit/plaque"
        readAhead: true
        visible: caption.text !== ""
        Component.onCompleted: Theme.titles = Theme.titles.concat([plaque])
        Component.onDestruction: Theme.titles = Theme.titles.filter(title => title !== plaque)

        Label {
            id: caption
            anchors.centerIn: parent
            width: 280
            centred: true
            size: Theme.titleText
            color: Theme.paleGold
        }
    }
    Tappable {
        id: close
        objectName: "btn_close"
        x: scroll.width - width - 14; y: -10
        width: 80; height: 80

        Picture {
            anchors.centerIn: parent
            width: 72; height: 72
            sprite: "art/ui/kit/close"
            readAhead: true
        }
    }
}
