import QtQuick
import Quinmora
import "../kit"

Modal {
    objectName: "ui_skillinfo"

    Scroll { objectName: "window" }
}
