import QtQuick

// Where the player looks on the world map. Lengths are in world units of 100 map units, y upwards.
Item {
    readonly property real designSize: 6.6
    property real orthographicSize: designSize
    property real centreX: 0
    property real centreY: 0
    property bool blur: false

    // Canvas pixels for each map unit: 1 at the size that fits the screen.
    readonly property real zoom: designSize / orthographicSize * height / 1280

    objectName: "Main Camera"
    anchors.fill: parent
}
