import QtQuick
import "../kit"

Label {
    objectName: "speedup"
    anchors { bottom: parent.bottom; bottomMargin: 4 }
    width: parent.width; height: 28
    centred: true
    size: Theme.smallText
    color: Theme.pine
}
