import QtQuick
import "../kit"

Modal {
    objectName: "ui_share"

    Scroll { objectName: "window" }
}
