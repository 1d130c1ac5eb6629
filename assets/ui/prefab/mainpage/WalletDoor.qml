import QtQuick
import QtQuick.Layouts
import kit

// One of the wallet page's doors: an icon on a tile, with its name under it.
TapArea {
    id: door

    property string icon
    property string text

    Layout.fillWidth: true
    implicitHeight: 144
    radius: Theme.buttonRadius
    color: pressed ? Theme.fill : Theme.clear

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 8

        IconTile { Layout.alignment: Qt.AlignHCenter; icon: door.icon }
        Caption { Layout.alignment: Qt.AlignHCenter; text: door.text; color: Theme.ink }
    }
}
