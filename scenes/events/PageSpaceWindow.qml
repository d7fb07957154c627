import QtQuick
import "../kit"

Modal {
    objectName: "ui_godbook"

    Scroll { objectName: "window" }
}
