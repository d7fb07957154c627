import QtQuick
import Quinmora

Picture { width: 38; height: 38 }
