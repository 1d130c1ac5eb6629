import QtQuick
import QtQuick3D
import engine
import "looks.js" as Looks

// Pictures that fly out of the node, in its local space, facing the camera. Where each one is follows from `time`
// alone, so they slow down, stop and repeat exactly with the game's clock.
Group3D {
    id: root

    property string source: "art/particles/spark"
    property int count: 16
    property real delay: 0  // seconds before the first
    property real duration: 0  // seconds over which they come; 0 is one burst
    property bool loop: false  // `count` are out at any time
    property bool playOnEnable: true
    property real life: 0.8

    property real radius: 0  // how far from the node they start
    property real spread: 180  // degrees from the node's up; 180 is every way
    property real speed: 2
    property real drag: 2  // how quickly they slow down
    property real gravity: 0
    property real spin: 0  // degrees a second, either way
    property real size: 0.3
    property real endSize: size
    property real variation: 0.4  // how much slower, smaller and shorter-lived one may be
    property color color: "white"
    property color otherColor: color  // each one's lies between the two
    property bool additive: false
    property int sortingOrder: 0

    // Driven by the component.
    property bool drawn: true
    property real time: -1
    property real emitUntil: 0

    script: "ParticleSystem"

    Model {
        visible: root.drawn && root.time >= 0
        depthBias: Looks.depthBias(root.sortingOrder)
        geometry: ParticleQuads { count: root.count }
        materials: PictureMaterial {
            readonly property real fade: Looks.opacityOf(root)
            property TextureInput picture: PictureInput { pixels: art }
            property vector4d paint: Looks.channels(root.color, fade)
            property vector4d otherPaint: Looks.channels(root.otherColor, fade)
            property real time: root.time - root.delay
            property real emitUntil: root.emitUntil - root.delay
            property real interval: (root.loop ? root.life : root.duration) / root.count
            property bool loops: root.loop
            property real life: root.life
            property real radius: root.radius
            property real spread: root.spread
            property real speed: root.speed
            property real drag: Math.max(root.drag, 0.01)
            property real gravity: root.gravity
            property real spin: root.spin
            property real startSize: root.size
            property real endSize: root.endSize
            property real variation: root.variation

            additive: root.additive ? 1 : 0
            vertexShader: "shaders/particle.vert"
        }
    }

    PicturePixels {
        id: art
        source: root.source
    }
}
