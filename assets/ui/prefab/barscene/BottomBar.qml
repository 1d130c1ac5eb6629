import QtQuick
import kit

// A bottom navigation bar: one entry for each of `entries`, drawn in three layers whose children match by name. The
// code shows the selected entry's tint and icon over its button.
Panel {
    id: bar

    property var entries: []  // {name, text, icon}
    property color selectedInk: Theme.brand
    property color selectedFill: Theme.brandTint
    property color idleInk: Theme.faintInk

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 128
    color: Theme.card
    blocksPointer: true

    Divider { width: parent.width; visible: !bar.dark }

    // Hidden children keep their places: the three layers are positioned by index, not laid out.
    Item {
        objectName: "DeActive_SelectGroup"
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

        Repeater {
            model: bar.entries

            Item {
                required property var modelData
                required property int index
                objectName: modelData.name
                x: index * width
                width: parent.width / bar.entries.length
                height: parent.height

                Panel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 16
                    width: 96
                    height: 56
                    radius: height / 2
                    color: bar.selectedFill
                }
            }
        }
    }
    Item {
        objectName: "Active_ButtonGroup"
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

        Repeater {
            model: bar.entries

            TapArea {
                id: entry
                required property var modelData
                required property int index
                objectName: modelData.name
                text: modelData.text
                x: index * width
                width: parent.width / bar.entries.length
                height: parent.height

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 22
                    name: entry.modelData.icon
                    color: bar.idleInk
                    scale: entry.pressed ? 0.9 : 1
                }
                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 80
                    text: entry.modelData.text
                    color: bar.idleInk
                }
            }
        }
    }
    Item {
        objectName: "DeActive_IconGroup"
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

        Repeater {
            model: bar.entries

            Item {
                required property var modelData
                required property int index
                objectName: modelData.name
                x: index * width
                width: parent.width / bar.entries.length
                height: parent.height

                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 22; name: parent.modelData.icon; color: bar.selectedInk }
                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 80
                    text: parent.modelData.text
                    bold: true
                    color: bar.selectedInk
                }
            }
        }
    }
}
