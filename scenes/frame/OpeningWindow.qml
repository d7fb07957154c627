import QtQuick
import Quinmora
import "../kit"

Modal {
    rank: 1
    color: "#F2151C20"

    Scroll {
        objectName: "window"
        height: story.y + story.height + 240
        title: Notice.OpeningTitle
        closable: false

        Banner { height: 240; sprite: "art/scene/banner/page_space" }
        Paragraph { id: story; x: 16; y: 268; width: parent.width - 32; text: Msg.OpeningStory; size: 28 }
        Button {
            objectName: "btn_confirm"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
            width: 280
            kind: Button.Main
            text: Notice.FoundTheSect
        }
    }
}
