import QtQuick
import "../kit"

Guide {
    required property Item paper

    x: paper.x + target.x + target.width / 2; y: paper.y + paper.height - 18
    below: true
    opacity: target.visible ? 1 : 0
}
