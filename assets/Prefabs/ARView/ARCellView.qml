import QtQuick
import QtQuick.Layouts
import kit

// One video's thumbnail in the AR snapshot list, over the camera.
Card {
    script: "ARCellView"
    tappable: true
    width: 216
    padding: 8
    color: Theme.glass

    Picture {
        objectName: "Logo_Img"
        Layout.preferredWidth: 200
        Layout.preferredHeight: 280
        fit: "cover"
        radius: 24
    }
}
