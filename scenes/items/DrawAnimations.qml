import QtQuick
import Quinmora
import "../kit"

// The two seconds of suspense before a draw shows what it has brought.
Group {
    objectName: "ui_ani"

    Suspense { objectName: "chou_ani"; sprite: "art/ui/icon/baoxiang_3"; sway: 10 }
    Suspense { objectName: "chou_ani2"; sprite: "art/ui/button/disciples" }
}
