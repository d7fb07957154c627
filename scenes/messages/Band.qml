import QtQuick

// The newest line stands at the foot of its band and pushes the older ones up.
Column {
    property real foot

    y: foot - height
    width: 720
    spacing: 6
}
