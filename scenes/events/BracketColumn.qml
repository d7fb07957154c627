import QtQuick
import Quinmora
import "../kit"

// One round of the bracket. Each slot draws its own line to the place that it plays for.
Item {
    id: column

    property int seats
    property int bout: 2      // how many seats play for one place; 0 for the champion
    property real reach: 0    // from this column's left edge to the next one's portraits
    property real fork: 0     // the same, to where the lines join
    property int portraitSize: 76
    property bool wide: false // the name stands beside the portrait, not below it
    property alias title: caption.text

    readonly property real pitch: height / seats

    y: 178; width: 116; height: 12 * Theme.touch

    Label {
        id: caption
        y: -38; width: parent.width; height: 34
        centred: true
        size: 24
        color: Theme.azurite
    }
    Template {
        Tappable {
            id: slot

            property int seat: 0
            property bool inviting: false
            property bool ours: false
            property bool won: false
            property bool out: false

            readonly property real rise: column.bout ? ((column.bout - 1) / 2 - seat % column.bout) * column.pitch : 0
            readonly property real thickness: won ? 4 : 2
            readonly property color thread: won ? Theme.cinnabar : "#A08C5E"

            y: (seat + 0.5) * column.pitch - height / 2
            z: won ? 1 : 0
            width: column.width; height: Math.max(Theme.touch, column.portraitSize)
            sinks: false

            // Boxes, not Rectangles: an opaque Rectangle joins what the renderer counts as covered, and the
            // bracket's seventy lines cut that into as many pieces, which each frame of the window works through.
            Item {
                y: (parent.height - slot.thickness) / 2
                visible: column.bout > 0

                RoundedBox { x: plate.x + plate.width; width: column.fork - x; height: slot.thickness; color: slot.thread }
                RoundedBox { x: column.fork - width / 2; y: Math.min(0, slot.rise); width: slot.thickness; height: Math.abs(slot.rise) + width; color: slot.thread }
                RoundedBox { x: column.fork; y: slot.rise; width: column.reach - x; height: slot.thickness; color: slot.thread }
            }
            RoundedBox {
                id: plate
                anchors.centerIn: parent
                width: column.wide ? parent.width : column.portraitSize + 8
                height: column.portraitSize + 8
                radius: 9
                color: slot.ours ? "#F6E2A8" : portrait.visible || slot.inviting ? Theme.paperLight : Theme.paperShade
                border.width: slot.ours || slot.inviting ? 2 : 1
                border.color: slot.inviting ? Theme.cinnabar : slot.ours ? Theme.bronze : Theme.line

                Portrait { id: portrait; x: 4; y: 4; width: column.portraitSize; opacity: slot.out ? 0.4 : 1 }
                Label {
                    anchors.centerIn: parent
                    visible: !portrait.visible && (slot.inviting || !column.wide)
                    text: slot.inviting ? "+ " + Msg.EnterTournament : "?"
                    size: slot.inviting ? 26 : 34
                    color: slot.inviting ? Theme.cinnabar : Theme.faded
                }
            }
            Paragraph {
                objectName: "name"
                x: column.wide ? column.portraitSize + 10 : 0
                y: column.wide ? 0 : parent.height + 6
                width: parent.width - x; height: column.wide ? parent.height : 50
                centred: !column.wide
                verticalAlignment: column.wide ? Text.AlignVCenter : Text.AlignTop
                lineHeightMode: Text.FixedHeight
                lineHeight: 25
                size: Theme.smallText
                color: slot.out ? Theme.faded : Theme.ink
            }
        }
    }
}
