import QtQuick
import Quinmora
import "../kit"

Modal {
    Scroll {
        objectName: "window"
        height: buttons.y + buttons.height + 136
        title: Msg.Menu

        Card { y: 8; width: parent.width; height: 236 }
        Switch { objectName: "tog_music"; y: 18; text: Msg.Music }
        Switch { objectName: "tog_sound"; y: 90; text: Msg.Sound }
        Switch { objectName: "tog_autosave"; y: 162; text: Msg.AutoSave }

        Column {
            id: buttons
            objectName: "btns"
            y: 264; width: parent.width
            spacing: Theme.gap

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                bottomPadding: 6
                spacing: 115

                IconButton { objectName: "btn_share"; width: 96; sprite: "art/ui/button/share"; text: Msg.ShareReward }
                IconButton {
                    objectName: "btn_review"
                    width: 96
                    sprite: "art/ui/button/review"
                    text: Msg.Review

                    TipDot { x: parent.width - 28; y: 4 }
                }
                IconButton { objectName: "btn_focus"; width: 96; sprite: "art/ui/button/follow"; text: Msg.FollowReward }
            }
            Heading { text: Msg.GameHelp }
            Row {
                spacing: 13

                Third { objectName: "btn_help_sect"; kind: Button.Quiet; text: Notice.HelpSectButton }
                Third { objectName: "btn_help_disciples"; kind: Button.Quiet; text: Notice.HelpDisciplesButton }
                Third { objectName: "btn_help_world"; kind: Button.Quiet; text: Notice.HelpWorldButton }
            }
            Heading { text: Msg.Settings }
            Row {
                spacing: 13

                Third { objectName: "btn_language"; text: Msg.SwitchLanguage }
                Third { objectName: "btn_contact"; text: Msg.CreditsAndContact }
                Third { objectName: "btn_menu"; text: Msg.BackToTitle }
            }
            Row {
                spacing: Theme.gap

                Half { objectName: "btn_quit"; kind: Button.Quiet; text: Msg.QuitGame }
                Half { objectName: "btn_save"; kind: Button.Main; text: Msg.SaveGame }
            }
            // Clear of the frame's corner ornaments, which stand beside the last line.
            Paragraph {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 56
                centred: true
                text: Msg.SinglePlayerNotice
                size: Theme.smallText
                color: Theme.faded
            }
        }
    }
}
