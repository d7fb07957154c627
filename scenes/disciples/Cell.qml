import QtQuick
import Quinmora
import "../kit"

// Long words break into two even lines.
Text {
    width: 118; height: 56
    leftPadding: text.length > 5 && width < 176 ? 12 : 0
    rightPadding: leftPadding
    color: Theme.ink
    font { family: Engine.fontFamily; pixelSize: Theme.smallText; hintingPreference: Font.PreferNoHinting }
    textFormat: Text.PlainText
    wrapMode: Text.WrapAnywhere
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
