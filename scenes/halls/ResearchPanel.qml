import QtQuick
import Quinmora
import "../kit"

// A department's running research: "studying" with its progress, "btn_ad" and "btn_cancel", or else
// "tip_nostudy". The class ResearchPanel runs it. Children given here say what is researched: they lie in
// "studying", on all the room above the bottom row, which is 84 high.
Item {
    id: panel

    default property alias subject: subject.data
    readonly property bool running: !idle.visible

    width: parent.width
    height: 132

    data: [
        Label {
            id: idle
            objectName: "tip_nostudy"
            anchors.centerIn: parent
            text: Msg.NothingUnderResearch
            color: Theme.faded
        },
        Group {
            objectName: "studying"

            Item {
                id: subject
                anchors { fill: parent; leftMargin: 16; rightMargin: 16; bottomMargin: 84 }
            }
            Item {
                objectName: "progress"
                x: 16; y: cancel.y
                width: (ad.visible ? ad.x : cancel.x) - x - Theme.gap
                height: Theme.touch

                Picture { y: 6; width: 32; height: 32; sprite: "art/ui/button/hourglass" }
                Label { objectName: "value"; x: 38; y: 6; height: 32; size: 24 }
                Bar { y: 42; width: parent.width }
            }
        },
        AdButton {
            id: ad
            anchors { right: cancel.left; rightMargin: 8; bottom: cancel.bottom }
        },
        Button {
            id: cancel
            objectName: "btn_cancel"
            anchors { right: panel.right; bottom: panel.bottom; rightMargin: Theme.gap; bottomMargin: 8 }
            width: 150
            kind: Button.Quiet
            text: Msg.CancelResearch
        }
    ]
}
