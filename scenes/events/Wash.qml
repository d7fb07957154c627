import QtQuick

Rectangle { anchors.fill: parent; visible: opacity > 0 }
