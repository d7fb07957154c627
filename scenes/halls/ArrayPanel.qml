import QtQuick
import Quinmora
import "../kit"

Section {
    id: panel

    objectName: "zhen"
    height: 236
    sprite: "art/ui/button/array"
    title: Msg.ProtectiveArray

    Stat {
        objectName: "level"
        x: 330; y: 12; width: 170
        caption: Msg.ArrayLevelLabel
    }
    Label {
        objectName: "tip_max"
        anchors { right: parent.right; rightMargin: 16 }
        y: 12; height: 36
        text: Msg.TopLevelLabel
        size: 24
        color: Theme.bronze
    }
    Group {
        objectName: "att"

        Stat { objectName: "effect"; x: 16; y: 62; width: 400; caption: Msg.ArrayShieldLabel; value.size: 24 }
        Stat { objectName: "attack"; x: 424; y: 62; width: 186; caption: Msg.ArrayPowerLabel; value.size: 24 }
    }
    Bar { x: 16; y: 106; width: parent.width - 32; height: 22; tint: Theme.azurite }
    Paragraph {
        objectName: "tip_cost"
        x: 16; width: 310; height: action.height
        anchors.verticalCenter: action.verticalCenter
        verticalAlignment: Text.AlignVCenter
        size: Theme.smallText
        color: Theme.faded
    }
    Item {
        id: action
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        width: 274; height: Theme.touch

        PricedButton { objectName: "btn_levelup"; kind: Button.Main; text: Msg.Upgrade; TipDot {} }
        PricedButton { objectName: "btn_repair"; kind: Button.Main; text: Msg.Repair }
        AdButton { id: ad; anchors.right: parent.right }
        Paragraph {
            objectName: "time"
            width: ad.visible ? ad.x - 8 : parent.width; height: parent.height
            centred: true
            verticalAlignment: Text.AlignVCenter
            size: 24
            color: Theme.pine
        }
        Label { objectName: "state"; anchors.fill: parent; centred: true; size: 28; color: Theme.cinnabar }
    }
}
