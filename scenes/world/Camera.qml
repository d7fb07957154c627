import QtQuick

// Where the player looks. Lengths are in world units, y upwards.
Item {
    property real centreX: 0
    property real centreY: 0
    property real orthographicSize: 6.6  // half the height of the view
    property bool blur: false

    objectName: "Main Camera"
}
