import QtQuick
import Quinmora
import "../kit"

Rectangle {
    objectName: "ui_restore"
    anchors.fill: parent
    color: Theme.veil
    visible: false
    Component.onCompleted: Engine.addVeil(this)

    Shield {}
    RoundedBox {
        objectName: "window"
        anchors.centerIn: parent
        width: 460; height: 290
        radius: 20
        color: Theme.ink
        border { width: 2; color: Theme.gold }

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 36 }
        Label { objectName: "tip"; y: 112; width: parent.width; centred: true; size: 28; color: Theme.paper }
        Button {
            objectName: "btn_cancel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 184
            kind: Button.Quiet
            text: Msg.Cancel
        }
    }
}
