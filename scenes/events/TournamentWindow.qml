import QtQuick
import "../kit"

Modal {
    objectName: "ui_knockout"

    Scroll { objectName: "window" }
}
