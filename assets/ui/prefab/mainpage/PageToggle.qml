import QtQuick
import QtQuick.Layouts
import kit

// One of the toggles at the bottom of the main scene.
ToggleArea {
    id: toggle

    property string icon
    property color activeColor: Theme.brand
    property color disableColor: Theme.softInk

    script: "UIToggleTextColorChange"
    Layout.fillWidth: true
    Layout.fillHeight: true

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 96
        height: 56
        scale: toggle.pressed ? 0.9 : 1

        Icon { anchors.centerIn: parent; name: toggle.icon; color: Theme.faintInk }
        Panel {
            objectName: "ActiveIcon"
            anchors.fill: parent
            radius: height / 2
            color: Theme.brandTint

            Icon { anchors.centerIn: parent; name: toggle.icon; color: Theme.brand }
        }
        RedDot { objectName: "Reddot_Img"; x: 68; y: 2; visible: false }
    }
    Caption {
        objectName: "Label"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 74
        text: toggle.text
        bold: toggle.isOn
    }
}
