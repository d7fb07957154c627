import QtQuick
import "../kit"

Modal {
    objectName: "npclist"

    Scroll {}
}
