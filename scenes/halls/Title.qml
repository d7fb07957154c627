import QtQuick
import "../kit"

Label {
    y: 6; width: parent.width; height: 32
    centred: true
    size: 24
    color: Theme.azurite
}
