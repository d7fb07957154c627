import QtQuick
import Quinmora
import "../kit"

Modal {
    Scroll {
        objectName: "list"
        height: Math.min(1160, 124 + battles.contentHeight)
        title: Msg.Battle

        ScrollList {
            id: battles
            anchors.fill: parent

            Template { BattleEntry { width: battles.cellWidth } }
        }
    }
}
