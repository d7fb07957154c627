import QtQuick
import "../kit"

Modal {
    objectName: "ui_review"

    Scroll { objectName: "window" }
}
