import QtQuick
import "../kit"

Modal {
    objectName: "ui_schooldreamland"

    Scroll { objectName: "window" }
}
