import QtQuick
import "../kit"

Toggle { x: 24; width: parent.width - 48 }
