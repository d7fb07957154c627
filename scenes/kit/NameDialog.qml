import QtQuick
import Quinmora

// Asks for a name. NameInput gives it its behaviour.
Modal {
    property alias title: frame.title
    property alias closable: frame.closable
    property alias dice: dice.visible

    objectName: "changename"

    Scroll {
        id: frame
        width: 620; height: 370
        title: Msg.Rename

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36
            spacing: Theme.gap

            Input {}
            IconButton {
                id: dice
                objectName: "btn_random"
                sprite: "art/ui/button/dice"
                visible: false
            }
        }
        Button {
            objectName: "btn_confirm"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            kind: Button.Main
            text: Msg.Confirm
        }
    }
}
