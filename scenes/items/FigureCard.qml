import QtQuick
import "../kit"

Card {
    default property alias stats: column.data

    width: 306; height: 176

    data: Column { id: column; x: 16; anchors.verticalCenter: parent.verticalCenter; spacing: 4 }
}
