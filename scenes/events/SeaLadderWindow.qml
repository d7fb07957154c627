import QtQuick
import "../kit"

Modal {
    objectName: "ui_kun"

    Scroll { objectName: "window" }
}
