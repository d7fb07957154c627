import QtQuick
import Quinmora

// The same drawing, plain above and stepped below, at the sizes of a pulse, each a fraction of a pixel off
// the grid but the first, which grows from its corner, and the last faded; the rows are a whole number of
// pixels apart.
Item {
    Item {
        id: rows

        property real pulse: 0

        objectName: "rows"
    }
    Repeater {
        model: 8
        Item {
            required property int index
            readonly property real size: 1 + 0.12 * Math.abs(Math.sin(index + rows.pulse))

            x: 10 + index * 88.3; y: 10.6
            Picture {
                width: 72; height: 72; sprite: "art/ui/button/collect"
                scale: parent.size
                transformOrigin: parent.index == 0 ? Item.TopLeft : Item.Center
                opacity: parent.index == 7 ? 0.6 : 1
            }
            Picture {
                y: 120; width: 72; height: 72; sprite: "art/ui/button/collect"; stepped: true
                scale: parent.size
                transformOrigin: parent.index == 0 ? Item.TopLeft : Item.Center
                opacity: parent.index == 7 ? 0.6 : 1
            }
        }
    }
}
