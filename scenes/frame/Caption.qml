import QtQuick
import "../kit"

Label { x: 70; y: 7; height: 30; size: Theme.smallText; color: Theme.faded }
