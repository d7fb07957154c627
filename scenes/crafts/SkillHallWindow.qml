import QtQuick
import Quinmora
import "../kit"

Modal {
    objectName: "ui_skill"

    Scroll { objectName: "window" }
}
