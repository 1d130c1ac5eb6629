import QtQuick
import QtQuick.Layouts
import kit

// A member's round portrait; the default one until code gives it a picture.
Picture {
    property int size: 96

    Layout.preferredWidth: size
    Layout.preferredHeight: size
    width: size
    height: size
    placeholder: "art/brand/default_avatar"
    fit: "cover"
    radius: width / 2
}
