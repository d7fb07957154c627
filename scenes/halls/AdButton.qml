import QtQuick
import Quinmora
import "../kit"

// Offers to shorten a wait for an ad.
Button {
    id: button
    objectName: "btn_ad"
    width: 150
    text: Msg.SpeedUp
    label { x: 50; width: button.width - 62 }

    Picture {
        x: 16; y: 15; width: 40; height: 40
        sprite: "art/ui/button/play"
    }
}
