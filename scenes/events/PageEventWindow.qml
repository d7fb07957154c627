import QtQuick
import Quinmora
import "../kit"

Modal {
    rank: 1

    Scroll {
        objectName: "img_back"
        height: 490 + story.height
        title: Notice.PageComesToLight

        Banner { height: 220; sprite: "art/scene/banner/page_space" }
        Paragraph { id: story; objectName: "desc"; x: 16; y: 244; width: parent.width - 32; size: 28 }
        Button {
            objectName: "btn_confirm"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            kind: Button.Main
            text: Msg.GotIt
        }
    }
}
