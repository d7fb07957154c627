import QtQuick
import Quinmora

// Reworks the finished image of `source`, a sibling beneath it that fills the screen. An effect exists only
// while its flag is set, so each ripple starts afresh. Without shaders the image stays as it is.
Item {
    id: effects

    required property Item source
    property bool blur: false
    property bool ripple: false

    readonly property bool supported: GraphicsInfo.api !== GraphicsInfo.Software

    readonly property int downSampleNum: 2
    readonly property real blurSpreadSize: 3
    readonly property int blurIterations: 3
    readonly property real waveSpeed: 0.3

    anchors.fill: parent

    Loader {
        id: image
        active: effects.supported && (effects.blur || effects.ripple)

        sourceComponent: ShaderEffectSource {
            sourceItem: effects.source
            hideSource: true
        }
    }

    Loader {
        id: blurred
        active: image.item !== null && effects.blur

        sourceComponent: Item {
            id: passes

            readonly property real reduction: 1 / (1 << effects.downSampleNum)
            property Item result: null

            // Pass 0 shrinks the image; after it each iteration blurs down and then across, wider each time.
            Repeater {
                model: 1 + 2 * effects.blurIterations
                onItemAdded: (index, pass) => {
                    pass.source = index === 0 ? image.item : itemAt(index - 1)
                    if (index === count - 1) passes.result = pass
                }

                ShaderEffect {
                    required property int index
                    property Item source
                    readonly property real spread: passes.reduction * effects.blurSpreadSize + Math.max(0, index - 1 >> 1)
                    readonly property vector2d stride: index === 0 ? Qt.vector2d(spread / effects.width, spread / effects.height)
                                                     : index % 2 ? Qt.vector2d(0, spread / height)
                                                                 : Qt.vector2d(spread / width, 0)

                    width: effects.width >> effects.downSampleNum
                    height: effects.height >> effects.downSampleNum
                    visible: false
                    layer { enabled: true; smooth: true }
                    fragmentShader: Engine.shader(index === 0 ? "downsample" : "blur")
                }
            }
            ShaderEffect {
                readonly property Item source: passes.result

                width: effects.width; height: effects.height
                visible: !effects.ripple
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: image.item !== null && effects.ripple

        sourceComponent: ShaderEffect {
            readonly property Item source: blurred.item ? blurred.item.result : image.item
            readonly property point startPos: Qt.point(0.5, 0.5)
            readonly property real aspect: width / height
            readonly property real distanceFactor: 60
            readonly property real timeFactor: -30
            readonly property real totalFactor: 1
            readonly property real waveWidth: 0.3
            readonly property real curWaveDis: time * effects.waveSpeed
            property real time: 0

            fragmentShader: Engine.shader("ripple")

            // By then the ring has left the screen.
            NumberAnimation on time { from: 0; to: 4; duration: 4000 }
        }
    }
}
