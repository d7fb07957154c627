import QtQuick
import Quinmora
import "../kit"

// The map as `camera` sees it. The game hears the player's gestures, and moves the camera.
PanArea {
    id: world

    required property Camera camera

    // Names stay legible however far the camera draws back.
    readonly property real lettering: Math.max(1, Theme.smallText / Theme.bodyText / camera.zoom)

    objectName: "world"
    anchors.fill: parent
    visible: false

    Item {
        objectName: "map"
        x: Math.round(world.width / 2 - world.camera.centreX * 100 * scale)
        y: Math.round(world.height / 2 + world.camera.centreY * 100 * scale)
        scale: world.camera.zoom

        // Beneath the landmarks, the people flying and the sites' names, in that order.
        Rectangle { anchors { fill: painting; margins: -1000 } z: -3; color: Theme.paper }
        Picture {
            id: painting
            anchors.centerIn: parent
            z: -2
            width: 4400; height: 4200
            detail: 0.5
            sprite: "art/scene/map/world"
            readAhead: true
            longFills: true
        }
        Template { objectName: "site"; Site { lettering: world.lettering } }
        Template { objectName: "npc"; Traveller { scale: world.lettering } }
    }
}
