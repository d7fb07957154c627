import QtQuick
import Quinmora
import "../kit"

Modal {
    Scroll {
        id: frame

        // As many whole battles as fit, so that the last in sight is never cut across.
        readonly property int rowHeight: 450

        objectName: "list"
        height: 124 + Math.min(battles.contentHeight, Theme.wholeRows(1160 - 124, rowHeight, battles.spacing))
        title: Msg.Battle

        ScrollList {
            id: battles
            anchors.fill: parent

            Template { BattleEntry { width: battles.cellWidth; height: frame.rowHeight } }
        }
    }
}
