import QtQuick
import "../kit"

Stat {
    width: 170; height: 44
    value.color: value.text === "0" ? Theme.faded : Theme.pine
}
