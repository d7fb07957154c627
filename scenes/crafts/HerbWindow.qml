import QtQuick
import Quinmora
import "../kit"

Modal {
    objectName: "ui_herb"

    Scroll { objectName: "window" }
}
