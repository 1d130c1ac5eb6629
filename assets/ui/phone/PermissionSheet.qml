import QtQuick
import QtQuick.Layouts
import kit

// The phone's question before an app may use one of its services.
Sheet {
    visibleCommonBG: false
    closable: false
    outsideColor: Theme.scrim
    buttons: [
        SecondaryButton { objectName: "Deny_Btn"; text: "거부"; Layout.fillWidth: true },
        PrimaryButton { objectName: "Allow_Btn"; text: "허용"; Layout.fillWidth: true }
    ]

    IconTile { objectName: "Icon"; Layout.alignment: Qt.AlignHCenter; size: 112 }
    Title { objectName: "Question_Txt"; Layout.fillWidth: true; centered: true }
    CheckBox { objectName: "Never_Toggle"; text: "다시 묻지 않음"; soft: true }
}
