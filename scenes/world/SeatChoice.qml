import QtQuick
import Quinmora
import "../kit"

Modal {
    Scroll {
        objectName: "window"
        height: 660
        title: Msg.FoundSect

        Group {
            objectName: "img_back"

            Banner { objectName: "picture"; height: 310 }
            Label { objectName: "name"; y: 322; width: parent.width; height: 56; centred: true; size: 44; color: Theme.azurite }
            Label { y: 384; width: parent.width; height: 40; centred: true; text: Notice.ConfirmSeat }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
                spacing: 40

                Button { objectName: "btn_cancel"; kind: Button.Quiet; text: Msg.Cancel }
                Button { objectName: "btn_confirm"; kind: Button.Main; text: Msg.Confirm }
            }
        }
    }
}
