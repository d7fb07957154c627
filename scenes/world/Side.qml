import QtQuick
import "../kit"

Item {
    id: side

    required property int facing  // 1 to the right, -1 to the left
    property alias tint: life.tint

    x: facing > 0 ? 12 : parent.width - width - 12
    width: 236; height: parent.height

    Caption { objectName: "name"; width: parent.width }
    Portrait {
        id: leader

        property real lunge: 0

        signal hit

        x: (parent.width - width) / 2 + side.facing * lunge; y: 74; width: 132
        rotation: side.facing * lunge / 10
        onHit: blow.restart()

        SequentialAnimation {
            id: blow

            NumberAnimation { target: leader; property: "lunge"; to: 100; duration: 260; easing.type: Easing.InBack }
            NumberAnimation { target: leader; property: "lunge"; to: 0; duration: 380; easing.type: Easing.OutBack }
        }
    }
    Bar {
        id: life
        objectName: "life"
        y: 218; width: parent.width; height: 22
        value: 1
        color: Theme.ink
        border.color: Theme.gold

        Behavior on value { enabled: life.visible; NumberAnimation { duration: 250 } }
    }
    Grid {
        objectName: "others"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 248
        columns: 7
        spacing: 1

        Template { Portrait { width: 33; border.width: 1 } }
    }
}
