import QtQuick
import Quinmora
import "../kit"

// The dialogs that stop the clock: their shared backdrop, the open ones, and their three templates.
Group {
    objectName: "tips"

    Rectangle {
        objectName: "back"
        anchors.fill: parent
        color: Theme.veil
        visible: false
        Component.onCompleted: Engine.addVeil(this)
    }
    Group { objectName: "open" }
    // The closed ones, kept for the next of their form.
    Group { objectName: "kept"; visible: false }

    Template {
        objectName: "plain"

        Tip {
            Button { objectName: "btn_confirm"; kind: Button.Main; text: Msg.GotIt }
        }
    }
    Template {
        objectName: "confirm"

        Tip {
            Button { objectName: "btn_cancel"; kind: Button.Quiet; text: Msg.Cancel }
            Button { objectName: "btn_confirm"; kind: Button.Main; text: Msg.Confirm }
        }
    }
    Template {
        objectName: "openwindow"

        Tip {
            Button { objectName: "btn_view" }
            Button { objectName: "btn_confirm"; kind: Button.Main; text: Msg.GotIt }
        }
    }
}
