import QtQuick
import "../kit"

Modal {
    objectName: "ui_focus"

    Scroll { objectName: "window" }
}
