import QtQuick

Figure { width: 720; height: 1600 }
