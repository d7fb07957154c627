import QtQuick
import Quinmora
import "../kit"

Card {
    property alias face: face.sprite
    property alias name: name.text
    property alias conditionName: condition.objectName
    property alias progressName: progress.objectName
    property alias buttonName: button.objectName
    property alias markName: mark.objectName

    width: 302; height: 500

    RoundedBox {
        x: 21; y: 20; width: 260; height: 260
        radius: 8
        color: Theme.jade
        border { width: 2; color: Theme.bronze }

        Picture { id: face; anchors { fill: parent; margins: 2 } }
    }
    Label { id: name; y: 290; width: parent.width; height: 44; centred: true; size: 34; color: Theme.azurite }
    Label { id: condition; x: 10; y: 338; width: parent.width - 20; height: 34; centred: true; size: 24 }
    Bar { id: progress; x: 31; y: 380; width: 240; tint: Theme.gold }
    Button { id: button; x: 51; y: 412; kind: Button.Main; text: Msg.TakeDisciple }
    Label { id: mark; anchors.fill: button; centred: true; size: Theme.largeText; color: Theme.pine; text: Msg.DiscipleTaken }
}
