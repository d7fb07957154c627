import QtQuick
import Quinmora
import "../kit"

Tappable {
    property alias text: caption.text

    width: 118; height: Theme.touch
    sinks: false

    RoundedBox { objectName: "Image"; anchors { fill: parent; margins: 4 } radius: 8; color: "#1B3A4F" }
    Label { id: caption; y: 10; width: parent.width; height: 40; centred: true; size: 24; color: Theme.paperLight }
    SortMark { objectName: "up"; rotation: -90 }
    SortMark { objectName: "down"; rotation: 90 }
}
