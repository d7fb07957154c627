import QtQuick
import Quinmora
import "../kit"

// Asks before the game is left for the title, where a new one can be started.
Modal {
    Scroll {
        objectName: "window"
        width: 640; height: 440
        title: Msg.BackToTitle

        Label { y: 30; width: parent.width; centred: true; text: Msg.ConfirmBackToTitle; size: 28 }
        Paragraph { x: 20; y: 96; width: parent.width - 40; centred: true; text: Msg.CarryOverGemsNote; size: 24; color: Theme.faded }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            spacing: 40

            Button { objectName: "btn_cancel"; kind: Button.Quiet; text: Msg.Continue }
            Button { objectName: "btn_confirm"; kind: Button.Main; text: Msg.BackToTitle }
        }
    }
}
