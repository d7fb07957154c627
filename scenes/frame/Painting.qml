import QtQuick
import Quinmora

// A full-screen painting. It is as high as the tallest canvas; a lower one shows its middle.
Picture {
    anchors.centerIn: parent
    width: 720; height: 1600
}
