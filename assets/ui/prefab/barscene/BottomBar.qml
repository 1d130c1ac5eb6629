import QtQuick
import kit
import kit3d as K3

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

            // The selected icon pops up as its page is chosen ("State" 1), then rests; showing it again starts over.
            K3.FlatAnimator {
                id: selected
                required property var modelData
                required property int index
                objectName: modelData.name
                x: index * width
                width: parent.width / bar.entries.length
                height: parent.height
                controller: ({
                    states: [{ name: "None" }, { name: "On" }],
                    transitions: [{ from: "None", to: "On", when: { State: 1 } }]
                })

                Icon {
                    id: icon
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 22
                    name: selected.modelData.icon
                    color: bar.selectedInk
                }
                Caption {
                    id: caption
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 80
                    text: selected.modelData.text
                    bold: true
                    color: bar.selectedInk
                }

                K3.Clip {
                    name: "On"; duration: 0.45
                    K3.Track { target: icon; property: "scale"; keys: [[0, 0.6], [0.2, 1.2, Easing.OutBack], [0.45, 1]] }
                    K3.Track { target: icon; property: "y"; keys: [[0, 28], [0.2, 12, Easing.OutCubic], [0.45, 22, Easing.OutBounce]] }
                    K3.Track { target: icon; property: "rotation"; keys: [[0, -12], [0.2, 8], [0.45, 0]] }
                    K3.Track { target: caption; property: "opacity"; keys: [[0, 0.4], [0.3, 1]] }
                }
            }
        }
    }
}
