import QtQuick

// A lighter sheet that holds one section or one row.
Rectangle {
    radius: 12
    color: "#D9FBF6E9"
    border { width: 1; color: Theme.line }
}
