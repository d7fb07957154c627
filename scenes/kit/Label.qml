import QtQuick
import Quinmora

// One line of plain text. Given a width, it shrinks to the smallest size allowed before it gives up and elides.
Text {
    property int size: Theme.bodyText
    property bool centred: false

    color: Theme.ink
    font.family: Engine.fontFamily
    font.pixelSize: size
    // The Chinese fonts carry no hints of their own: hinting them sent every glyph through FreeType's
    // auto-hinter, the largest single cost of a window's first drawing, and phones draw them unhinted too.
    font.hintingPreference: Font.PreferNoHinting
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.smallText
    elide: Text.ElideRight
    textFormat: Text.PlainText
    horizontalAlignment: centred ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
