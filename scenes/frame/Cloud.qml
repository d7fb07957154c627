import QtQuick
import Quinmora

// A hall that is not built yet lies under this.
Picture {
    required property Item over

    anchors.centerIn: over
    width: 260; height: 200
    sprite: "art/scene/sect/cloud"
}
