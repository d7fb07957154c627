import QtQuick
import "../kit"

Modal {
    objectName: "ui_over"

    Scroll { objectName: "window" }
}
