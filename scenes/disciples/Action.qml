import QtQuick
import "../kit"

Button { y: parent.height - height; width: 149; label.size: 26 }
