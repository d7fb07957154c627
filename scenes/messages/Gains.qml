import QtQuick
import "../kit"

// Money and gems that were gained float up to their readouts in the header.
Group {
    objectName: "gains"

    Group { objectName: "live" }
    Template { objectName: "getmoney"; Gain { x: 410 } }
    Template { objectName: "getgem"; Gain { x: 610; sprite: "art/ui/money/gem" } }
}
