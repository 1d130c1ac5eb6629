import QtQuick
import engine
import kit

// One outlined line of plain text, elided when long. Quad lists the other properties.
Quad {
    id: root

    readonly property string widget: "TextMesh"
    property string text
    property real size: 0.3  // of a letter, in units
    property color color: Theme.ink
    property color outline: Theme.white

    width: letters.pixelSize.width * size / letters.font.pixelSize
    height: letters.pixelSize.height * size / letters.font.pixelSize
    billboard: true
    pixels: letters

    TextPixels {
        id: letters
        text: root.text
        font: Qt.font({ family: Theme.fontFamily, pixelSize: 40, bold: true })
        color: root.color
        outline: root.outline
    }
}
