import QtQuick

// The panels cover the screen, for the sake of the naming dialog; this is their share of the scroll.
Item {
    anchors { centerIn: parent; verticalCenterOffset: 16 }
    width: 620
}
