import QtQuick

// A caption and its value, which is the child "num".
Item {
    property alias caption: name.text
    property alias value: amount

    width: 280
    height: 36

    Label {
        id: name
        height: parent.height
        size: 24
        color: Theme.faded
    }
    Label {
        id: amount
        objectName: "num"
        x: name.width + 10; width: parent.width - x
        height: parent.height
    }
}
