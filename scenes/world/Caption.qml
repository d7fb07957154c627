import QtQuick
import "../kit"

Label {
    y: 10; height: 38
    centred: true
    color: Theme.paper
}
