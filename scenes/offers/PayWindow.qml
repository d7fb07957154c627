import QtQuick
import "../kit"

Modal {
    objectName: "ui_pay"

    Scroll { objectName: "window" }
}
