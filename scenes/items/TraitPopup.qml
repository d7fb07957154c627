import QtQuick
import Quinmora
import "../kit"

Modal {
    rank: 1

    Scroll {
        objectName: "window"
        width: 640; height: panel.height + 124
        title: Msg.Traits

        DetailPanel { id: panel }
    }
}
