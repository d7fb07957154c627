import QtQuick
import "../kit"

Modal {
    objectName: "ui_newgames"

    Scroll { objectName: "window" }
}
