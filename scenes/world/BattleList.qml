import QtQuick
import Quinmora
import "../kit"

Modal {
    Scroll {
        id: frame

        // As many whole battles as fit, so that the last in sight is never cut across.
        readonly property int rowHeight: 450
        readonly property int pitch: rowHeight + battles.spacing
        readonly property int rowsInSight: Math.floor((1160 - 124 + battles.spacing) / pitch)

        objectName: "list"
        height: 124 + Math.min(battles.contentHeight, rowsInSight * pitch - battles.spacing)
        title: Msg.Battle

        ScrollList {
            id: battles
            anchors.fill: parent

            Template { BattleEntry { width: battles.cellWidth; height: frame.rowHeight } }
        }
    }
}
