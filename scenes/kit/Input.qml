import QtQuick
import Quinmora

// One line to type in. It takes the focus when it appears.
RoundedBox {
    id: input

    property alias text: field.text
    property alias cursorPosition: field.cursorPosition
    property alias placeholder: hint.text

    objectName: "InputField"
    width: 400
    height: Theme.touch
    radius: 12
    color: Theme.paperLight
    border { width: 2; color: field.activeFocus ? Theme.azurite : Theme.line }
    onVisibleChanged: visible ? field.forceActiveFocus() : field.focus = false

    signal accepted

    Label {
        id: hint
        anchors.fill: field
        centred: true
        text: Msg.TapToType
        color: Theme.faded
        visible: field.text === "" && field.preeditText === ""
    }
    TextInput {
        id: field
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        clip: true
        color: Theme.ink
        selectionColor: Theme.azurite
        font { family: Engine.fontFamily; pixelSize: Theme.largeText; hintingPreference: Font.PreferNoHinting }
        // The caret waits in front of the hint, not in the middle of it.
        horizontalAlignment: hint.visible ? TextInput.AlignLeft : TextInput.AlignHCenter
        leftPadding: hint.visible ? (width - hint.contentWidth) / 2 - 4 : 0
        verticalAlignment: TextInput.AlignVCenter
        selectByMouse: true
        onAccepted: input.accepted()
    }
}
