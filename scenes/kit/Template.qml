import QtQuick

// The hidden template of a list's rows, or of anything else that the game copies. It holds one item.
Item {
    default property Component prefab
    readonly property int tagId: -99

    objectName: "child"
    visible: false
}
