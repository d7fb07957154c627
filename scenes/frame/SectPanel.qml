import QtQuick
import Quinmora
import "../kit"

// How the sect stands: its power, its array, its pages, and whether it is at war.
Item {
    objectName: "base"
    x: 8; y: 104; width: 704; height: 116

    Tile {
        objectName: "power"
        width: 220
        sprite: "art/ui/button/power"

        Caption { text: Msg.SectPower }
        Value { objectName: "num"; width: 144; size: 26 }
    }
    Tile {
        objectName: "zhen"
        x: 228; width: 286
        sprite: "art/ui/button/array"

        Caption { text: Msg.ProtectiveArray }
        Value { id: life; objectName: "life" }
        Value { objectName: "state"; x: life.x + life.width + 8; size: Theme.smallText; color: Theme.pine }
        TipDot {}
    }
    Tile {
        objectName: "godbook"
        x: 522; width: 182
        sprite: "art/ui/button/god_book"

        Label { objectName: "count"; x: 72; height: parent.height; size: 24 }
        TipDot {}
    }

    RoundedBox {
        anchors { fill: war; leftMargin: -12; rightMargin: -12 }
        radius: 10
        color: war.text === Msg.SectStateAtWar ? "#A93A2A" : Theme.inkGlass
    }
    Label { id: war; objectName: "state"; x: 12; y: 83; height: 32; size: Theme.smallText; color: Theme.paperLight }
}
