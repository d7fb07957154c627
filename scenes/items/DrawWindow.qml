import QtQuick
import "../kit"

Modal {
    objectName: "ui_mystery"

    Scroll { objectName: "window" }
}
