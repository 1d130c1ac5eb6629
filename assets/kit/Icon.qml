import QtQuick
import kit

// A glyph of the Material icon font, by its name ("arrow_back") or its code point ("\ue5c4").
Text {
    readonly property string widget: "Text"
    property string script
    property bool dark: Theme.isDark(parent)
    property string name
    property int size: Theme.iconSize
    // As a Label's: white with a dark outline, over a video, a camera or a picture.
    property bool overPicture: false

    width: size
    height: size
    text: name
    color: overPicture ? Theme.white : dark ? Theme.darkInk : Theme.ink
    style: overPicture ? Text.Outline : Text.Normal
    styleColor: Theme.pictureOutline
    font.family: Theme.iconFamily
    font.pixelSize: size
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
