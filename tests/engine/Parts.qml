import QtQuick
import Quinmora

// A painting, a box and a name board, each partly under something that stands still above it, and two
// small squares far apart that move over all of them, so that a frame repaints several parts of each.
Item {
    Picture { x: 10; y: 10; width: 400; height: 400; sprite: "art/ui/kit/close" }
    Item {
        x: 260; y: 40
        scale: 1.3
        transformOrigin: Item.TopLeft
        Picture { width: 120; height: 120; sprite: "art/ui/kit/close" }
    }
    RoundedBox { x: 30; y: 430; width: 380; height: 160; radius: 14; color: "#c8b48a"; border { width: 3; color: "#a0713c" } }
    NameBoard {
        x: 40; y: 620; width: 360; height: 44
        text: "Main Hall"; color: "#FBEBB8"; glow: 0.6
        font { pixelSize: 26; hintingPreference: Font.PreferNoHinting }
        boardColor: "#22343A"; borderColor: "#C9A24B"; lineColor: "#70C9A24B"; glowColor: "#A93A2A"
    }
    Rectangle { x: 150; y: 120; width: 120; height: 560; color: "#3050a0" }

    Rectangle { objectName: "left"; x: 20; y: 20; width: 30; height: 30; color: "#e04030"; opacity: 0.7 }
    Rectangle { objectName: "right"; x: 360; y: 380; width: 30; height: 30; color: "#30e040"; opacity: 0.7 }
}
