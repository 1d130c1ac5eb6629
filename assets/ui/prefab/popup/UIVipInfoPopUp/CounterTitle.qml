import QtQuick
import QtQuick.Layouts
import kit

// The name of one VIP counter, with the lock that shows when there is nothing more to reach.
Label {
    id: title

    property string art

    Layout.preferredHeight: 72
    leftPadding: 64
    size: Theme.secondarySize
    lines: 1

    Picture {
        objectName: "Lock_Img"
        // In the middle of the gauge beside it.
        x: 396
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        visible: false
        source: "art/items/padlock"
    }
    Picture { anchors.verticalCenter: parent.verticalCenter; width: 52; height: 52; source: title.art }
}
