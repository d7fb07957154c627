import QtQuick
import "../kit"

Label { x: 70; y: 36; height: 32; size: 24 }
