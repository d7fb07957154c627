import QtQuick
import Quinmora
import "../kit"

// The map as `camera` sees it. It reports the player's gestures, and the game moves the camera.
Rectangle {
    id: world

    required property Camera camera

    // Names stay legible however far the camera draws back.
    readonly property real lettering: Math.max(1, Theme.smallText / Theme.bodyText / camera.zoom)
    readonly property bool pannable: true

    property real stepX    // of `dragged`, in canvas pixels
    property real stepY
    property real span     // of `pinched`: between the fingers
    property real notches  // of `wheeled`

    signal pressBegan
    signal dragged
    signal dragEnded
    signal pinched
    signal wheeled

    function step(x, y) {
        stepX = x
        stepY = y
        dragged()
    }

    objectName: "world"
    anchors.fill: parent
    color: Theme.paper
    visible: false

    // Dragged in the map's stead, so that a drag which starts on a site is taken from that site.
    Item {
        id: finger

        property point last

        onXChanged: { world.step(x - last.x, 0); last.x = x }
        onYChanged: { world.step(0, y - last.y); last.y = y }
    }

    PinchArea {
        anchors.fill: parent
        onPinchUpdated: pinch => {
            world.span = Math.hypot(pinch.point1.x - pinch.point2.x, pinch.point1.y - pinch.point2.y)
            world.pinched()
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: drag.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            drag { target: finger; filterChildren: true; smoothed: false }
            drag.onActiveChanged: if (!drag.active) world.dragEnded()
            onPressed: world.pressBegan()
            onWheel: wheel => {
                world.notches = wheel.angleDelta.y / 120
                world.wheeled()
            }

            Item {
                objectName: "map"
                x: Math.round(world.width / 2 - world.camera.centreX * 100 * scale)
                y: Math.round(world.height / 2 + world.camera.centreY * 100 * scale)
                scale: world.camera.zoom

                Picture {
                    anchors.centerIn: parent
                    width: 4400; height: 4200
                    detail: 0.5
                    sprite: "art/scene/map/world"
                }
                Template { objectName: "site"; Site { lettering: world.lettering } }
                Template { objectName: "npc"; Traveller { scale: world.lettering } }
            }
        }
    }
}
