import QtQuick

// Text that wraps at its width.
Label {
    fontSizeMode: Text.FixedSize
    elide: Text.ElideNone
    wrapMode: Text.Wrap
    lineHeight: 1.15
    verticalAlignment: Text.AlignTop
}
