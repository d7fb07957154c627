import QtQuick
import Quinmora

// A price or an amount on ink, where yellow and red can be read. The label is the child "num"; without a name
// of its own, the chip comes and goes with that label.
Item {
    property alias sprite: coin.sprite
    property alias text: amount.text
    property alias labelName: amount.objectName

    width: amount.x + amount.width + 14
    height: 38

    RoundedBox {
        anchors.fill: parent
        radius: height / 2
        color: "#0B0D0E"
        visible: amount.visible

        Picture {
            id: coin
            x: 4; y: 2; width: 34; height: 34
            sprite: "art/ui/money/money"
        }
    }
    Label {
        id: amount
        objectName: "num"
        x: coin.sprite === "" ? 14 : 42
        height: parent.height
        size: 24
        font.bold: true  // thin red strokes would vanish on the ink
        color: Theme.paleGold
    }
}
