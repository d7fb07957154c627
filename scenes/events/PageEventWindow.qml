import QtQuick
import "../kit"

Modal {
    objectName: "ui_godbookevent"

    Scroll { objectName: "window" }
}
