import QtQuick
import Quinmora
import "../kit"

Modal {
    objectName: "ui_selectskill"

    Scroll { objectName: "window" }
}
