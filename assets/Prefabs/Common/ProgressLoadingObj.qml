import QtQuick
import QtQuick.Layouts
import kit

Popup {
    script: "ProgressLoading"
    sortingOrder: 10
    dark: true

    Rectangle { objectName: "img_bg"; anchors.fill: parent; color: Theme.scrim }
    Panel {
        objectName: "obj_content"
        anchors.centerIn: parent
        width: column.width + 96
        height: column.height + 96
        radius: Theme.cardRadius
        color: Theme.alpha(Theme.darkCard, 0.94)

        ColumnLayout {
            id: column

            anchors.centerIn: parent
            spacing: 28

            // The code turns it a sixteenth at a time: one spoke.
            Item {
                objectName: "ProgressIcon"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 96
                implicitHeight: 96

                Repeater {
                    model: 16

                    Item {
                        required property int index

                        anchors.fill: parent
                        rotation: 22.5 * index
                        opacity: 0.15 + 0.85 * Math.pow(index / 15, 2)

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 7
                            height: 24
                            radius: width / 2
                            color: Theme.brandLight
                            antialiasing: true
                        }
                    }
                }
            }
            Label {
                objectName: "label"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 480
                // A wait without a message would otherwise keep an empty row and its spacing under the icon.
                visible: text !== ""
                size: Theme.secondarySize
                centered: true
                lines: 4
            }
            ProgressBar { objectName: "uiSlider"; Layout.minimumWidth: 360; tone: Theme.brandLight }
        }
    }
}
