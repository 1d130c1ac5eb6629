import QtQuick
import kit

// A thin outline around its parent text's letters, as over a video: four copies of the text in `color`, a pixel off
// each way, under it. The text's own outline style cannot take colour emoji: its glyph cache overruns its buffer on
// them and corrupts memory. So text that players write, which may hold emoji, takes this instead.
Repeater {
    id: outline
    property color color: Theme.glass
    property bool shown: true

    model: shown ? 4 : 0
    Text {
        readonly property string widget: "Outline"
        readonly property Text letters: parent
        z: -1
        x: [-1, 1, 0, 0][index]
        y: [0, 0, -1, 1][index]
        width: letters.width
        height: letters.height
        visible: letters.text !== ""
        text: letters.text
        textFormat: letters.textFormat
        font: letters.font
        color: outline.color
        wrapMode: letters.wrapMode
        elide: letters.elide
        maximumLineCount: letters.maximumLineCount
        lineHeight: letters.lineHeight
        lineHeightMode: letters.lineHeightMode
        horizontalAlignment: letters.horizontalAlignment
        verticalAlignment: letters.verticalAlignment
    }
}
