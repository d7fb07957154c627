import QtQuick
import Quinmora
import "../kit"

Modal {
    objectName: "ui_weaponmaker"

    Scroll { objectName: "window" }
}
