import QtQuick
import "../kit"

Modal {
    objectName: "ui_buffinfo"

    Scroll { objectName: "window" }
}
