import QtQuick
import "../kit"

Modal {
    objectName: "ui_npcInfo"

    Scroll {}
}
