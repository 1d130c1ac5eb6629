import QtQuick
import kit

// A gradient down its parent text's letters, which a text's colour cannot give within a line: the letters again in
// each of `colors`, top to bottom, each copy cut to its own band of the lines' height. The text draws its own letters
// see-through meanwhile.
Repeater {
    id: bands
    property var colors: []
    readonly property Text letters: parent
    // Where the lines begin within the text's box, and how tall each band is.
    readonly property real linesTop: letters.verticalAlignment === Text.AlignVCenter
        ? (letters.height - letters.contentHeight) / 2
        : letters.verticalAlignment === Text.AlignBottom ? letters.height - letters.contentHeight : 0
    readonly property real bandHeight: colors.length > 0 ? letters.contentHeight / colors.length : 0

    model: colors.length
    Item {
        // One unit more than its share, so that no seam of the background shows between two bands.
        y: bands.linesTop + index * bands.bandHeight
        width: bands.letters.width
        height: bands.bandHeight + 1
        clip: true
        visible: bands.letters.text !== ""

        Text {
            readonly property string widget: "GradientBand"
            y: -parent.y
            width: bands.letters.width
            height: bands.letters.height
            text: bands.letters.text
            textFormat: bands.letters.textFormat
            font: bands.letters.font
            color: bands.colors[index]
            wrapMode: bands.letters.wrapMode
            elide: bands.letters.elide
            maximumLineCount: bands.letters.maximumLineCount
            lineHeight: bands.letters.lineHeight
            lineHeightMode: bands.letters.lineHeightMode
            horizontalAlignment: bands.letters.horizontalAlignment
            verticalAlignment: bands.letters.verticalAlignment
        }
    }
}
