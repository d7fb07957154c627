import QtQuick
import Quinmora
import "../kit"

Tappable {
    id: hall

    required property Item piece
    property alias text: name.text
    property bool lockable: false

    x: piece.x; y: piece.y; width: piece.width; height: piece.height
    sinks: false

    Item {
        id: board
        objectName: "img_txt"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: name.contentWidth + 40; height: 44

        // Boxes, not Rectangles: an opaque Rectangle joins what the renderer counts as covered, and each of these
        // pins would cut that region once more, at every frame.
        Repeater {
            model: [18, board.width - 21]

            RoundedBox { required property real modelData; x: modelData; y: -9; width: 3; height: 12; color: Theme.cinnabar }
        }
        // It blinks while something waits in the hall: the red fades in over the board, beneath its name.
        NameBoard {
            id: name

            property bool shanshuo: false

            objectName: "Text"
            anchors.fill: parent
            font { family: Engine.fontFamily; pixelSize: Theme.bodyText; hintingPreference: Font.PreferNoHinting }
            color: "#FBEBB8"
            boardColor: "#22343A"
            borderColor: Theme.gold
            lineColor: "#70C9A24B"
            glowColor: "#A93A2A"
            glow: pulse.running ? pulse.wave : 0
        }
        Pulse { id: pulse; running: name.shanshuo; period: 1.5; ground: true }
    }
    TipDot { x: board.x + board.width - 14; y: board.y - 8 }
    Picture {
        objectName: "lock"
        anchors.centerIn: parent
        width: 64; height: 64
        sprite: "art/ui/button/lock"
        visible: hall.lockable
    }
}
