import QtQuick
import "../kit"

Modal {
    objectName: "ui_sceneinfo"

    Group {
        objectName: "window"

        EventPanel { objectName: "img_back" }
        SectPanel { objectName: "img_back2" }
    }
}
