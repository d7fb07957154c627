import QtQuick
import Quinmora
import "../kit"

// What the three tiles of the sect panel mean.
Modal {
    component Entry: Card {
        property alias sprite: picture.sprite
        property alias name: name.text
        property alias text: words.text

        width: parent.width; height: words.y + words.height + 12

        Picture { id: picture; anchors.verticalCenter: parent.verticalCenter; x: 16; width: 88; height: 88 }
        Label { id: name; x: 122; y: 12; size: 28; color: Theme.azurite }
        Paragraph { id: words; x: 122; y: 54; width: parent.width - x - 16; size: 24 }
    }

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
