import QtQuick
import Quinmora
import "../kit"

Modal {
    Scroll {
        id: frame
        objectName: "window"
        height: 1010
        title: Msg.SpiritPool

        Group {
            objectName: "img_back"

            Banner { height: 220; sprite: "art/scene/banner/spirit_pool" }
            Paragraph {
                y: 232; width: parent.width
                centred: true
                text: Msg.SpiritPoolInfo
                size: 24
                color: Theme.faded
            }
            Group {
                objectName: "img_progress"

                Formation { objectName: "Image"; x: 160; y: 322; width: 300 }
            }
            Item {
                objectName: "back_icon"
                x: 242; y: 404; width: 136; height: 136

                Portrait { width: parent.width }
            }
            Label { objectName: "name"; y: 632; width: parent.width; centred: true; size: 32 }
            Bar { x: 70; y: 688; width: 480; height: 26 }
            Label { objectName: "progress"; y: 722; width: parent.width; centred: true; color: Theme.pine }
            Button {
                objectName: "btn_study"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                width: 340; height: 96
                kind: Button.Main
                text: Msg.HoldToCultivate
                label.size: 34
            }
        }
    }
    HoldEffect { x: parent.width / 2; y: frame.y + 550 }
}
