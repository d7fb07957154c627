import QtQuick
import Quinmora
import "../kit"

// The ascension, told in nine acts of one line each. After the last the whole story stands on the screen.
Modal {
    id: epilogue

    readonly property int lastAct: 10
    property int act: 1
    property real time: 1  // in acts: from 1, as the first begins, to 11

    signal play
    signal next
    signal gateOpened

    function ramp(from, to) { return Math.max(0, Math.min(1, (time - from) / (to - from))) }

    objectName: "ui_over"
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

    readonly property real recap: ramp(10.05, 10.3)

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

    Repeater {
        model: 9

        Paragraph {
            required property int index
            readonly property int line: index + 1
            readonly property bool listed: epilogue.time > 10.05
            readonly property real coming: epilogue.ramp(line, line + 0.15)

            objectName: "tip" + line
            x: 24; width: epilogue.width - 48
            y: epilogue.height - height / 2 - (listed ? 724 - 62 * index - (line === 5 ? 22 : line > 5 ? 44 : 0) : 150 + 20 * coming)
            centred: true
            lineHeight: text.includes("\n") ? 0.8 : 1.1
            size: listed ? 26 : 36
            color: line === 5 ? Theme.paleGold : Theme.paperLight
            opacity: listed ? epilogue.ramp(10.15 + 0.04 * index, 10.35 + 0.04 * index)
                            : coming - epilogue.ramp(line + 0.92, line + 1)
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
