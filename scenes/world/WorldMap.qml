import QtQuick

Item {
    required property Camera camera

    objectName: "world"
    visible: false
}
