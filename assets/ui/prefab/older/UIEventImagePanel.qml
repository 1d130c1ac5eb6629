import QtQuick
import QtQuick.Layouts
import kit

// The daily event picture over a dimmed screen.
Canvas {
    script: "EventManager"
    sortingOrder: 9

    Item {
        objectName: "obj_panel"
        anchors.fill: parent
        visible: false

        // Inside the panel's root, so that the dim, clear until shown, takes no tap while the panel is hidden.
        Rectangle {
            objectName: "img_bg"
            property bool blocksPointer: true
            anchors.fill: parent
            color: Theme.black
            opacity: 0
        }
        ColumnLayout {
            anchors.centerIn: parent
            width: 624
            spacing: Theme.gap

            TapArea {
                objectName: "btn_link"
                Layout.fillWidth: true
                Layout.preferredHeight: 832
                radius: Theme.cardRadius
                clip: true

                // Rounded itself, since clipping keeps to the square.
                Picture { objectName: "img_event"; anchors.centerIn: parent; width: 624; height: 832; fit: "contain"; radius: Theme.cardRadius }
            }
            Panel {
                Layout.fillWidth: true
                implicitHeight: 104
                radius: Theme.cardRadius
                color: Theme.card
                blocksPointer: true

                RowLayout {
                    anchors { fill: parent; leftMargin: 28; rightMargin: 12 }
                    spacing: Theme.gap
                    CheckBox { objectName: "toggle_dontLookLater"; text: "오늘 하루 보지 않기"; size: Theme.secondarySize; Layout.fillWidth: true }
                    TextButton { objectName: "btn_exit"; text: "닫기"; neutral: true }
                }
            }
        }
    }
}
