import QtQuick
import "../kit"

Modal {
    objectName: "ui_iteminfo"

    Scroll { objectName: "window" }
}
