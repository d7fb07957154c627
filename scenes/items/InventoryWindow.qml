import QtQuick
import "../kit"

Modal {
    objectName: "ui_items"

    Scroll { objectName: "window" }
}
