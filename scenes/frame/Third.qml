import QtQuick
import "../kit"

Button { width: 198 }
