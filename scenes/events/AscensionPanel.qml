import QtQuick
import Quinmora
import "../kit"

// What the ascension asks for, below a view of the gate of heaven.
Modal {
    objectName: "ui_canwu"

    Scroll {
        objectName: "img_back"
        height: 1060
        title: Notice.SeekAscension

        Item {
            width: parent.width; height: 590
            clip: true

            Picture { y: -160; width: 620; height: 1378; sprite: "art/scene/ascension" }
            Pulse { id: drift; period: 3 }
            Picture { x: 210; y: 400; width: 200; height: 200; sprite: "art/ui/event/glow" }
            Picture { x: 220; y: 430 - 8 * drift.wave; width: 180; height: 135; sprite: "art/scene/epilogue/cultivator" }
            Rectangle { anchors.fill: parent; color: "transparent"; border { width: 2; color: Theme.bronze } }
        }
        Paragraph { objectName: "tip"; x: 10; y: 606; width: parent.width - 20; centred: true }
        Gauge { objectName: "pages"; x: 80; sprite: "art/ui/event/page" }
        Gauge { objectName: "company"; x: 386; sprite: "art/ui/button/disciples" }
        Button {
            objectName: "btn_feisheng"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
            width: 340; height: 96
            kind: Button.Main
            text: Msg.Ascend
            label.size: 40
        }
    }
}
