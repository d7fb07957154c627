import QtQuick
import Quinmora
import "../kit"

// The stand-in for a store's payment sheet. It is plain on purpose: it is not one of the game's scrolls.
Rectangle {
    objectName: "demo_store"
    anchors.fill: parent
    color: Theme.veil
    visible: false
    Component.onCompleted: Engine.addVeil(this)

    Shield {}
    RoundedBox {
        anchors { bottom: parent.bottom; bottomMargin: -radius }
        width: parent.width; height: 500 + radius
        radius: 28
        color: Theme.paperLight

        Label { x: 40; y: 24; height: 56; size: Theme.largeText; color: Theme.azurite; text: Notice.DemoStoreTitle }
        Rectangle { y: 96; width: parent.width; height: 1; color: Theme.line }

        Picture { objectName: "icon"; x: 40; y: 120; width: 140; height: 140 }
        Label { objectName: "name"; x: 204; y: 120; height: 140; size: 32 }
        Label {
            objectName: "price"
            anchors { right: parent.right; rightMargin: 40 }
            y: 120; height: 140
            size: Theme.titleText
            color: Theme.cinnabar
        }
        RoundedBox {
            x: 40; y: 280; width: parent.width - 80; height: 68
            radius: 12
            color: Theme.jade

            Label { anchors.centerIn: parent; text: Notice.DemoStoreNote }
        }
        Row {
            x: 40; y: 380
            spacing: 40

            Button { objectName: "btn_cancel"; width: 300; height: 84; kind: Button.Quiet; text: Msg.Cancel }
            Button { objectName: "btn_buy"; width: 300; height: 84; kind: Button.Main; text: Msg.Buy }
        }
    }
}
