import QtQuick
import Quinmora
import "kit"
import "frame"
import "messages"

Group {
    Group {
        id: canvas
        objectName: "Canvas"

        Group {
            objectName: "UI"

            Painting { sprite: "art/scene/title"; kept: false }
            Lettering { y: parent.height / 2 - 460 }
            Entrance { objectName: "btn_start"; text: Msg.StartGame }
            Entrance { objectName: "btn_save"; text: Msg.ChooseSlot }
            Button {
                objectName: "btn_language"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height / 2 + 390
                width: 240
                kind: Button.Quiet
                text: Msg.SwitchLanguage
            }

            Group {
                SlotWindow {}
                LanguageWindow { objectName: "ui_language" }
            }

            MessageLines {}
            ClickSparks {}
            LoadingCover { visible: false }
            Shield { objectName: "ui_cover"; visible: false }
        }
    }
    ImageEffects { objectName: "UICamera"; source: canvas }
}
