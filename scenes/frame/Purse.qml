import QtQuick
import Quinmora
import "../kit"

Tappable {
    property alias sprite: coin.sprite

    y: 10; height: Theme.touch

    RoundedBox {
        x: 16; y: 13; width: parent.width - x; height: 46
        radius: 23
        color: "#12171A"
        border { width: 1; color: Theme.bronze }
    }
    Picture { id: coin; y: 10; width: 52; height: 52 }
    Label {
        objectName: "num"
        x: 52; width: parent.width - x - 32; height: parent.height
        size: 24
        centred: true
        color: Theme.paleGold
    }
    RoundedBox {
        x: parent.width - 32; y: 23; width: 26; height: 26
        radius: 13
        color: Theme.malachite

        RoundedBox { anchors.centerIn: parent; width: 14; height: 2; color: Theme.paperLight }
        RoundedBox { anchors.centerIn: parent; width: 2; height: 14; color: Theme.paperLight }
    }
}
