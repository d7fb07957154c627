import QtQuick
import Quinmora
import "../kit"

Modal {
    objectName: "ui_management"

    Scroll {
        objectName: "window"

        Column {
            objectName: "img_back"
            width: parent.width

            PostPanel {}
            ResearchPanel {}
            RecordPanel {}
        }
    }
}
