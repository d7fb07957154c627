import QtQuick
import Quinmora
import "../kit"

// The newest lines of a department's record. The class RecordPanel fills it.
Card {
    objectName: "record"
    width: parent.width
    height: 124

    Paragraph {
        id: newest
        objectName: "new"
        anchors { fill: parent; margins: 6; leftMargin: 16; rightMargin: 96 }
        size: Theme.smallText
        lineHeightMode: Text.FixedHeight
        lineHeight: 27
        color: Theme.faded
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
    Label {
        anchors.fill: newest
        centred: true
        text: Notice.NoRecords
        size: Theme.smallText
        color: Theme.faded
        visible: newest.text === ""
    }
    IconButton {
        objectName: "btn_record"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        sprite: "art/ui/button/record"
        text: Msg.Record
    }
}
