import QtQuick
import "../kit"

Modal {
    objectName: "ui_closestudy"

    Scroll { objectName: "window" }
}
