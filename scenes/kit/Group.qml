import QtQuick

// Gives its children one more name in their path, and changes nothing in the layout.
Item {
    anchors.fill: parent
}
