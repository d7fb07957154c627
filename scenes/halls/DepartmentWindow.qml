import QtQuick
import Quinmora
import "../kit"

Modal {
    objectName: "ui_department"

    Scroll { objectName: "window" }
}
