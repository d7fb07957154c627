import QtQuick
import Quinmora
import "../kit"

// A landmark with its name board, the count of the player's people there, and the beacon of an event.
Tappable {
    id: site

    property alias sprite: landmark.sprite
    property real lettering: 1

    width: 230; height: 250
    z: 1  // the name and the counts stand above the people flying past; the landmark lies beneath them

    Pulse { id: pulse; running: board.select || beacon.visible; period: 1.5 }

    Item {
        parent: site.parent
        x: site.x; y: site.y; z: -1
        width: site.width; height: site.height
        visible: site.visible

        // A seat that can be chosen stands in a pool of light.
        RoundedBox {
            anchors.centerIn: parent
            width: 250; height: width
            radius: width / 2
            scale: 0.94 + 0.08 * pulse.wave
            color: "#66FFF3C4"
            border { width: 4; color: Theme.gold }
            visible: board.select
        }
        Picture {
            id: landmark
            anchors.centerIn: parent
            width: 260; height: 220
            detail: 1.5
            readAhead: true
        }
    }
    RoundedBox {
        id: board

        property bool select: false
        property bool mine: false

        objectName: "img_name"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height; width: name.width + 32; height: 44
        scale: site.lettering
        radius: 10
        color: mine || select ? "#9C3323" : Theme.inkGlass
        border { width: 2; color: Theme.gold }

        Label { id: name; objectName: "name"; anchors.centerIn: parent; color: Theme.paperLight }
    }
    RoundedBox {
        objectName: "students"
        x: parent.width - 64; y: 22; width: count.x + count.width + 14; height: 42
        scale: site.lettering
        radius: 21
        color: Theme.paperLight
        border { width: 2; color: Theme.bronze }
        visible: false

        Picture { x: 5; y: 3; width: 36; height: 36; detail: 1.5; sprite: "art/ui/button/disciples" }
        Label { id: count; objectName: "num"; x: 44; height: parent.height }
    }
    Picture {
        id: beacon
        objectName: "event"
        x: -24; y: -20; width: 96; height: 96
        scale: site.lettering * (1 + 0.14 * pulse.wave)
        detail: 1.5
        sprite: "art/scene/map/event"
        visible: false
    }
}
