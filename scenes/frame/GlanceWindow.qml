import QtQuick
import Quinmora
import "../kit"

// What the three tiles of the sect panel mean.
Modal {
    Scroll {
        objectName: "window"
        width: 660; height: entries.height + 150
        title: Notice.SectAtAGlance

        Column {
            id: entries
            y: 12; width: parent.width
            spacing: Theme.gap

            Entry { sprite: "art/ui/button/power"; name: Msg.SectPower; text: Notice.PowerAtAGlance }
            Entry { sprite: "art/ui/button/array"; name: Msg.ProtectiveArray; text: Notice.ArrayAtAGlance }
            Entry { sprite: "art/ui/button/god_book"; name: Msg.GodBookPages; text: Notice.PagesAtAGlance }
        }
    }
}
