import QtQuick
import Quinmora
import "../kit"

// The stand-in for a rewarded video: cranes cross a painting as the bar fills.
Rectangle {
    objectName: "demo_ad"
    anchors.fill: parent
    color: "#0B0D0E"
    visible: false

    Shield {}
    Item {
        id: film
        anchors { fill: parent; topMargin: 120; bottomMargin: 260 }
        clip: true

        Picture {
            x: -100 * progress.value; width: parent.width + 100; height: parent.height
            sprite: "art/scene/title"
            fillMode: Picture.Cover
        }
        Repeater {
            model: 3

            Picture {
                required property int index

                x: 60 - 130 * index + 620 * progress.value
                y: film.height * (0.36 + 0.07 * index - 0.2 * progress.value) + 10 * Math.sin(progress.value * 14 + index)
                width: 180 - 30 * index; height: width
                sprite: "art/scene/drift/crane"
            }
        }
    }

    RoundedBox {
        x: 24; y: 34; width: mark.width + 36; height: 52
        radius: 10
        color: Theme.gold

        Label { id: mark; anchors.centerIn: parent; size: 28; text: Notice.DemoAdMark }
    }
    RoundedBox {
        anchors { right: leave.left; rightMargin: Theme.gap; verticalCenter: leave.verticalCenter }
        width: 60; height: 60
        radius: 30
        color: "transparent"
        border { width: 2; color: Theme.gold }

        Label { objectName: "time"; anchors.centerIn: parent; size: Theme.largeText; color: Theme.paleGold }
    }
    Tappable {
        id: leave
        objectName: "btn_leave"
        x: parent.width - width - 20; y: 20
        width: 80; height: 80

        Picture { anchors { fill: parent; margins: 4 } sprite: "art/ui/kit/close" }
    }

    Column {
        anchors { top: film.bottom; topMargin: 24 }
        x: 40; width: parent.width - 80
        spacing: 22

        Bar { id: progress; width: parent.width; tint: Theme.bronze }
        Label { width: parent.width; centred: true; size: Theme.titleText; color: Theme.paleGold; text: Notice.DemoAdSlogan }
        Paragraph { width: parent.width; centred: true; size: 24; color: Theme.paper; text: Notice.DemoAdNote }
    }
}
