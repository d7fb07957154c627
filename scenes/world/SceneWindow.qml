import QtQuick
import "../kit"

Modal {
    Group {
        objectName: "window"

        EventPanel { objectName: "img_back" }
        SectPanel { objectName: "img_back2" }
    }
}
