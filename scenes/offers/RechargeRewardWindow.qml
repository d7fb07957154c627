import QtQuick
import "../kit"

Modal {
    objectName: "ui_rechargereward"

    Scroll { objectName: "window" }
}
