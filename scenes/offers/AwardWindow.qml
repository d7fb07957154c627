import QtQuick
import "../kit"

Modal {
    objectName: "ui_award"

    Scroll { objectName: "window" }
}
