import QtQuick
import kit

// A picture that code fills from an address: Child<UrlPicture>(name)->SetUrl(url). Give it a size.
// An Avatar or any other Picture does the same with `script: "UrlPicture"`.
Picture {
    id: picture

    script: "UrlPicture"
    fit: "cover"

    Rectangle {
        z: -1
        anchors.fill: parent
        radius: Math.min(picture.radius, width / 2)
        color: Theme.isDark(picture) ? Theme.darkFill : Theme.fill
        visible: picture.source === "" && picture.placeholder === ""
    }
}
