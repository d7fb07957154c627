import QtQuick
import Quinmora
import "../kit"

// The two columns of numbers on a person's sheet.
Card {
    width: parent.width
    height: 132

    Column {
        objectName: "att"
        x: 16; y: 12

        Stat { objectName: "Life"; caption: Msg.Life; width: 290 }
        Stat { objectName: "Attack"; caption: Msg.Mana }
        Stat { objectName: "Defence"; caption: Msg.Defence }
    }
    Rectangle { x: 318; y: 16; width: 1; height: parent.height - 32; color: Theme.line }
    Column {
        objectName: "info"
        x: 336; y: 12

        Stat { objectName: "Age"; caption: Msg.Age }
        Stat { objectName: "Lifespan"; caption: Msg.LifespanLeft }
        Stat { objectName: "Allegiance"; caption: Msg.Loyalty }
    }
}
