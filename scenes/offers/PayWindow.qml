import QtQuick
import Quinmora
import "../kit"

Modal {
    Scroll {
        objectName: "window"
        height: 1060
        title: Msg.GemShopTitle

        Row {
            id: held
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            spacing: Theme.gap

            Label { height: 38; color: Theme.faded; text: Notice.GemsHeld }
            Chip { objectName: "gem"; sprite: "art/ui/money/gem" }
        }
        ScrollList {
            id: packs
            objectName: "list"
            anchors { top: held.bottom; bottom: note.top; topMargin: 20; bottomMargin: Theme.gap }
            width: parent.width

            Template {
                Card {
                    width: packs.cellWidth
                    height: 148

                    RoundedBox { x: 10; y: 10; width: 128; height: 128; radius: 12; color: Theme.jade }
                    Picture { objectName: "icon"; x: 14; y: 14; width: 120; height: 120 }
                    Label { objectName: "name"; x: 154; y: 28; width: 280; size: 34 }
                    Label { objectName: "info"; x: 154; y: 86; width: 280; size: Theme.smallText; color: Theme.faded }
                    Label { objectName: "price"; x: buy.x; y: 14; width: buy.width; height: 44; centred: true; size: 28; color: Theme.cinnabar }
                    Button { id: buy; objectName: "btn_iap"; x: parent.width - width - 14; y: 62; width: 156; kind: Button.Main; text: Msg.Buy }
                }
            }
        }
        OfferText {
            id: note
            anchors { bottom: parent.bottom; bottomMargin: 8 }
            size: 24
            color: Theme.faded
            text: Msg.CarryOverGemsNote
        }
    }
}
