import QtQuick
import "../kit"

Modal {
    objectName: "ui_headinfo"

    Scroll { objectName: "window" }
}
