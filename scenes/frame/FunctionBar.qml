import QtQuick
import Quinmora
import "../kit"

// The buttons along the foot of the screen. Its last place is left to the header's way to the world map.
Item {
    objectName: "function"
    anchors.bottom: parent.bottom
    width: parent.width; height: 128

    Rectangle {
        objectName: "img_back"
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#28423F" }
            GradientStop { position: 1; color: "#1B2A2E" }
        }

        Rectangle { width: parent.width; height: 3; color: Theme.gold }
        Group {
            objectName: "btns"

            Place { objectName: "btn_head"; x: 10; sprite: "art/ui/button/master"; text: Msg.PostMaster }
            Place { id: disciples; objectName: "btn_apprentice"; x: 106; sprite: "art/ui/button/disciples"; text: Msg.Disciples }
            Place { objectName: "btn_department"; x: 202; sprite: "art/ui/button/affairs"; text: Msg.Affairs }
            Place { objectName: "btn_items"; x: 430; sprite: "art/ui/button/storehouse"; text: Msg.StoreRoom }
            Place { objectName: "btn_setting"; x: 523; sprite: "art/ui/button/menu"; text: Msg.Menu }
            CollectButton { id: collect; anchors.horizontalCenter: parent.horizontalCenter; y: -8 }
        }
        Guide { ground: true; objectName: "guide1"; x: 150; y: 50; target: disciples; text: Msg.GuideOpenDisciples }
        Guide { ground: true; objectName: "guide2"; y: 60; target: collect; text: Msg.GuideCollectStones }
    }
}
