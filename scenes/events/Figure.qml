import QtQuick
import Quinmora

// A picture that is placed by its centre, and costs nothing while it is faded out.
Picture {
    property real atX: 360
    property real atY: 800

    x: atX - width / 2; y: atY - height / 2
    height: width
    visible: opacity > 0
}
