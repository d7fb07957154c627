import QtQuick
import "../kit"

Modal {
    objectName: "ui_characterinfo"

    Scroll { objectName: "window" }
}
