import QtQuick
import Quinmora
import "../kit"

// The ascension, told in nine acts of one line each. After the last the whole story stands on the screen.
Modal {
    id: epilogue

    readonly property int lastAct: 10
    property int act: 1
    property real time: 1  // in acts: from 1, as the first begins, to 11
    readonly property real recap: ramp(10.05, 10.3)

    signal play
    signal next
    signal gateOpened

    function ramp(from, to) { return Math.max(0, Math.min(1, (time - from) / (to - from))) }

    color: Theme.ink
    blurs: false

    onPlay: { film.stop(); act = 1; time = 1; film.start() }
    onNext: if (act < lastAct) { film.stop(); ++act; film.start() }
    onActChanged: if (act === 5) gateOpened()
    onVisibleChanged: if (!visible) film.stop()

    // A tap hurries the rest of an act along rather than cutting it.
    SequentialAnimation {
        id: film
        onFinished: epilogue.next()

        NumberAnimation { target: epilogue; property: "time"; to: epilogue.act; duration: epilogue.act - epilogue.time > 0.01 ? 500 : 0 }
        NumberAnimation { target: epilogue; property: "time"; to: epilogue.act + 1; duration: 4500 }
    }

    AscensionScenes { time: epilogue.time }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width; height: 440 + 480 * epilogue.recap
        gradient: Gradient {
            GradientStop { position: 0; color: "#00141B26" }
            GradientStop { position: 0.4 - 0.22 * epilogue.recap; color: "#D0141B26" }
            GradientStop { position: 1; color: "#F4141B26" }
        }
    }
    Tappable { objectName: "btn_next"; anchors.fill: parent; sinks: false; visible: epilogue.act < epilogue.lastAct }

    // The line of the running act, broken at its commas where it is too long for one row and its first clause is not.
    Paragraph {
        readonly property int line: Math.min(9, Math.floor(epilogue.time))
        readonly property string words: story.count === 9 ? story.itemAt(line - 1).text : ""
        readonly property real coming: epilogue.ramp(line, line + 0.15)

        x: 24; width: parent.width - 48
        y: parent.height - 156 - 20 * coming - height / 2
        centred: true
        text: words.length > 18 && words.indexOf("\uFF0C") <= 18 ? words.replace(/\uFF0C|\n\n/g, "\n") : words
        size: line === 9 ? 31 : 36  // the last has no comma to break at
        color: line === 5 ? Theme.paleGold : Theme.paperLight
        opacity: coming - epilogue.ramp(line + 0.92, line + 1)
    }
    Column {
        anchors { bottom: parent.bottom; bottomMargin: 150 }
        x: 24
        spacing: 28

        Repeater {
            id: story
            model: 9

            Label {
                required property int index

                objectName: "tip" + (index + 1)
                width: epilogue.width - 48
                centred: true
                lineHeight: index === 4 ? 0.9 : 1
                color: index === 4 ? Theme.paleGold : Theme.paperLight
                opacity: epilogue.ramp(10.15 + 0.04 * index, 10.35 + 0.04 * index)
            }
        }
    }

    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        visible: epilogue.act < epilogue.lastAct
        text: Msg.TapToContinue
        size: Theme.smallText
        color: "#A9B0B4"
    }
    Button {
        objectName: "btn_continue"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        width: 300; height: 84
        kind: Button.Main
        text: Msg.Continue
        opacity: epilogue.ramp(10.4, 10.6)
        visible: opacity > 0
    }
    Tappable {
        objectName: "btn_close"
        x: parent.width - 100; y: 20; width: 80; height: 80

        Picture { anchors.centerIn: parent; width: 60; height: 60; sprite: "art/ui/kit/close" }
    }
}
