import QtQuick
import "../kit"

Modal {
    objectName: "ui_npcinfomenu"

    Scroll {}
}
