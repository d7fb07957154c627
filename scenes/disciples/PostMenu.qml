import QtQuick
import Quinmora
import "../kit"

Modal {

    Scroll {
        width: 620; height: 410
        title: Notice.PostHolder

        Portrait { x: 24; y: 18; width: 156 }
        Label { objectName: "name"; x: 204; y: 24; width: 330; height: 48; size: 32; color: Theme.azurite }
        Label { objectName: "post"; x: 204; y: 78; width: 330; height: 40 }
        Label { objectName: "level"; x: 204; y: 122; width: 330; height: 40; color: Theme.pine }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            spacing: 32

            Button { objectName: "btn_view"; width: 220; text: Msg.ViewDisciples }
            Button { objectName: "btn_cancel"; width: 220; kind: Button.Main }
        }
    }
}
