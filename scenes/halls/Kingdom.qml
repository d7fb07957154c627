import QtQuick
import Quinmora
import "../kit"

// A preceptor's seat, with the kingdom's terms beside it.
Seat {
    property alias title: kingdom.text

    y: 138; width: 122
    sinks: false

    Label { id: kingdom; x: 120; width: 176; height: 32; size: 24 }
    Label { id: realm; x: 120; y: 36; height: 30; text: Msg.Realm; size: Theme.smallText; color: Theme.faded }
    Label { objectName: "level"; x: realm.x + realm.width + 10; y: 36; height: 30; size: 24; color: Theme.bronze }
    Chip { objectName: "tribute"; x: 120; y: 72 }
}
