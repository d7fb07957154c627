import QtQuick
import Quinmora

// A lighter sheet that holds one section or one row.
RoundedBox {
    radius: 12
    color: "#D9FBF6E9"
    border { width: 1; color: Theme.line }
}
