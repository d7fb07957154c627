import QtQuick
import Quinmora

// The pictures of the epilogue. Everything follows from `time`, which counts acts: 1 the pages, 2 the storm,
// 3 the company rises, 4 the trial, 5 the gate, 6 they enter, 7 it closes, 8 the pages burn, 9 cranes, 10 memory.
Item {
    id: stage

    required property real time

    function ramp(from, to) { return Math.max(0, Math.min(1, (time - from) / (to - from))) }
    function glide(from, to) { const t = ramp(from, to); return t * t * (3 - 2 * t) }
    function mix(a, b, t) { return a + (b - a) * t }
    function scatter(index, salt) { return Math.abs(Math.sin(index * 12.9898 + salt * 78.233) * 43758.5453) % 1 }

    anchors.centerIn: parent
    width: 720; height: 1600
    scale: Math.max(1, parent.width / width, parent.height / height)

    Painting { sprite: "art/scene/title" }
    Wash { color: "#0A1448"; opacity: 0.78 * (1 - stage.glide(6, 7) + stage.glide(7.8, 8.2) - stage.glide(8.85, 9.3)) }
    Painting {
        sprite: "art/scene/epilogue/storm"
        opacity: stage.time < 5.1 ? stage.glide(1.85, 2.25) : 0
        scale: 1.02 + 0.08 * stage.ramp(2, 5)
        atX: 360 + (stage.time > 4 ? 4 * Math.sin(stage.time * 90) : 0)
    }
    Painting {
        sprite: "art/scene/ascension"
        opacity: stage.time < 5.1 ? 0 : 1 - stage.glide(7.25, 7.75) + stage.glide(9.9, 10.3)
        scale: 1 + 0.2 * (1 - stage.glide(5.1, 5.9))
    }

    // The nine pages circle: once as they are understood, once as they burn.
    Figure {
        sprite: "art/ui/event/glow"
        atY: 640; width: 720
        opacity: 0.9 * stage.glide(1.1, 1.7) - 0.9 * stage.glide(1.85, 2.2)
    }
    Figure {
        sprite: "art/ui/event/circle"
        atY: 640; width: 290
        rotation: -50 * stage.time
        opacity: stage.glide(1.2, 1.6) - stage.glide(1.85, 2.1)
    }
    Repeater {
        model: 9

        Item {
            id: page

            required property int index
            readonly property real angle: 2 * Math.PI * index / 9 + 0.9 * stage.time
            readonly property real shown: stage.ramp(1 + 0.04 * index, 1.15 + 0.04 * index) - stage.ramp(1.9, 2.15) + stage.ramp(7.85, 8.1)
            readonly property real burnt: stage.ramp(8.2 + 0.05 * index, 8.6 + 0.05 * index)

            x: 360 + 245 * Math.cos(angle); y: 640 + 245 * Math.sin(angle)
            opacity: shown
            visible: shown > 0 && burnt < 1

            Figure { atX: 0; atY: 0; width: 230; sprite: "art/ui/event/glow"; opacity: 0.75 * (1 - page.burnt) }
            Item {
                x: -50; y: -65; width: 100; height: Math.max(0, 130 * (1 - 1.4 * page.burnt))
                clip: true

                Picture { width: 100; height: 130; sprite: "art/ui/event/page" }
            }
            RoundedBox {
                x: -42; y: 60 - 182 * page.burnt; width: 84; height: 8
                radius: 4
                color: "#FF9A3C"
                visible: page.burnt > 0 && page.burnt < 0.66
            }
            Repeater {
                model: 18

                RoundedBox {
                    required property int index
                    readonly property real age: (page.burnt * 2.5 + stage.scatter(index, 1)) % 1

                    x: 80 * stage.scatter(index, 2) - 40 + 24 * age * Math.sin(index)
                    y: 60 - 125 * Math.min(1, 1.4 * page.burnt) - 90 * age * age
                    width: 3 + 8 * (1 - age); height: 1.5 * width
                    radius: width / 2
                    color: age < 0.3 ? "#FFD978" : age < 0.65 ? "#F0722F" : "#A8A29A"
                    opacity: Math.min(1, 8 * page.burnt, 5 * (1 - page.burnt)) * (1 - age * age)
                }
            }
        }
    }

    // The gale.
    Repeater {
        model: 36

        Rectangle {
            required property int index

            x: 900 - 1100 * ((stage.time * (4 + 3 * stage.scatter(index, 3)) + stage.scatter(index, 4)) % 1)
            y: 200 + 1200 * stage.scatter(index, 5) - 0.35 * (x - 360)
            width: 90 + 90 * stage.scatter(index, 6); height: 2
            rotation: -19
            antialiasing: true
            color: "#C9D2FF"
            opacity: 0.35 * (stage.ramp(2, 2.2) - stage.ramp(4.8, 5))
            visible: opacity > 0
        }
    }

    // The strikes: when, and at what angle from the eye of the storm. They stay under two a second, for the eyes.
    Repeater {
        model: [[2.25, 20], [2.5, -24], [2.78, 6], [3.3, -30], [3.7, 28], [4.08, -12], [4.24, 16], [4.4, 0], [4.56, -20], [4.72, 10], [4.86, 0]]

        Item {
            required property var modelData
            required property int index

            anchors.fill: parent
            opacity: stage.time < modelData[0] ? 0 : 1 - stage.ramp(modelData[0] + 0.04, modelData[0] + 0.16)
            visible: opacity > 0

            Wash { color: "#C9C4FF"; opacity: 0.13 }
            Picture {
                x: 210; y: 410; width: 300; height: 600
                sprite: "art/scene/epilogue/lightning"
                mirrored: parent.index % 2
                transformOrigin: Item.Top
                rotation: parent.modelData[1]
                scale: stage.time < 4 ? 1.15 : 0.85
            }
        }
    }

    // The company, with the master at its head: a wedge against the storm, then a procession on the stair.
    Repeater {
        model: 28

        Item {
            id: immortal

            required property int index
            readonly property int rank: Math.floor((Math.sqrt(8 * index + 1) - 1) / 2)
            readonly property real file: index - rank * (rank + 1) / 2 - rank / 2
            readonly property real risen: stage.glide(3 + 0.04 * rank, 3.6 + 0.04 * rank)
            readonly property real entered: stage.glide(5.95 + 0.07 * rank, 6.6 + 0.07 * rank)
            readonly property real size: index === 0 ? 1 : 0.56
            readonly property real stationY: index === 0 ? 810 : 880 + 42 * rank

            x: 360 + file * stage.mix(94, 12, entered)
            y: stage.mix(stationY + 700 * (1 - risen), 490, entered) + 6 * Math.sin(9 * stage.time + index)
            scale: size * stage.mix(1, 0.3, entered)
            opacity: Math.min(1, 3 * risen, 8 * (1 - entered))
            visible: opacity > 0

            Figure {
                atX: 0; atY: 0; width: 260
                sprite: "art/ui/event/glow"
                opacity: 0.3 + 0.6 * stage.ramp(4, 4.9)
                scale: immortal.index === 0 ? 1 + 0.6 * stage.ramp(4, 4.9) - 0.6 * stage.ramp(5, 5.1) : 0.8
            }
            Figure { atX: 0; atY: 0; width: 240; height: 180; sprite: "art/scene/epilogue/cultivator" }
        }
    }

    // The light in the gate swells as they enter, and goes out with it.
    Figure {
        sprite: "art/ui/event/glow"
        atY: 470; width: 600
        opacity: stage.glide(6.1, 6.8) - stage.glide(7.3, 7.7)
        scale: 0.5 + 1.3 * stage.glide(6.3, 7.1) - 1.6 * stage.glide(7.1, 7.7)
    }
    Repeater {
        model: 26

        Figure {
            required property int index
            readonly property real age: (0.45 * stage.time + stage.scatter(index, 7)) % 1

            sprite: "art/ui/kit/spark"
            atX: 720 * stage.scatter(index, 8); atY: 1250 - 1050 * age
            width: 44
            scale: 0.4 + 0.6 * stage.scatter(index, 9)
            opacity: Math.sin(Math.PI * age) * (stage.ramp(5.1, 5.4) - stage.ramp(7.2, 7.6))
        }
    }
    Repeater {
        model: 3

        Figure {
            required property int index

            sprite: "art/scene/drift/crane"
            width: 150 - 25 * index
            atX: -60 - 110 * index + 800 * stage.ramp(8.9, 10.2)
            atY: 640 + 55 * index - 240 * stage.ramp(8.9, 10.2)
            opacity: stage.ramp(8.9, 9) - stage.ramp(9.9, 10.2)
        }
    }

    Wash { color: "#FFFBEA"; opacity: stage.glide(4.86, 5.08) - stage.glide(5.12, 5.45) }
    Wash { color: "#101830"; opacity: 1 - stage.ramp(1, 1.12) }
}
