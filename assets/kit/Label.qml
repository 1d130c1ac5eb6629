import QtQuick
import QtQuick.Layouts
import kit

// Body text. It wraps; in a ColumnLayout it takes the whole width unless it is given a Layout.alignment.
Text {
    readonly property string widget: "Text"
    property string script
    property bool dark: Theme.isDark(parent)
    property int size: Theme.bodySize
    property bool bold: false
    property bool soft: false
    property bool centered: false
    // At most this many lines, the last one elided; 0 is any number.
    property int lines: 0
    // What code set, while `text` holds the drawn form of it.
    property string markup
    // Covered in every picture taken of the screen, as an OTP key must be.
    property bool secret: false
    // It lies over a video, a camera or a picture: white with a dark outline, which reads over any of them, light or dark.
    property bool overPicture: false

    Layout.fillWidth: parent instanceof ColumnLayout && !Layout.alignment
    color: ink
    // Its colour, unless the colour is set itself.
    property color ink: overPicture ? Theme.white : soft ? (dark ? Theme.darkSoftInk : Theme.softInk) : (dark ? Theme.darkInk : Theme.ink)
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.bold: bold
    textFormat: Text.PlainText
    wrapMode: lines === 1 ? Text.NoWrap : Text.Wrap
    elide: lines > 0 ? Text.ElideRight : Text.ElideNone
    maximumLineCount: lines > 0 ? lines : undefined
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter

    // Not the text's own outline style, which corrupts memory on colour emoji.
    Outline {
        shown: overPicture
        color: Theme.pictureOutline
    }
}
