import QtQuick
import QtQuick.Layouts
import kit

// One shortcut of a row: its icon, its name and its red dot.
TapArea {
    id: slot

    Layout.fillWidth: true
    Layout.fillHeight: true
    radius: Theme.buttonRadius
    color: !interactable ? Theme.clear : pressed ? Theme.fill : Theme.card

    RowLayout {
        anchors { fill: parent; leftMargin: 20; rightMargin: 16 }
        spacing: 16

        Item {
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64

            Panel { anchors.fill: parent; radius: 20; color: Theme.brandTint; visible: icon.visible }
            Picture { id: icon; objectName: "Icon_Img"; anchors { fill: parent; margins: 8 } }
            RedDot { objectName: "Reddot_Img"; x: 52; y: -4; width: 18; height: 18; visible: false }
        }
        Label { objectName: "Name_Text"; Layout.fillWidth: true; size: Theme.secondarySize; bold: true; lines: 2 }
    }
}
