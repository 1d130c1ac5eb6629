import QtQuick
import QtQuick.Layouts
import kit

// One step of a wallet wizard, hidden until the code enters it. With `closable` its footer has a "Close_Btn" beside
// the main button, which is named `action`.
FormStep {
    id: step

    property string actionName: "OK_Btn"
    property string action: "다음"
    property bool closable: true

    anchors.fill: parent
    visible: false
    footer: RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        SecondaryButton {
            objectName: step.closable ? "Close_Btn" : ""
            Layout.preferredWidth: 220
            visible: step.closable
            neutral: true
            text: "닫기"
        }
        PrimaryButton {
            objectName: step.actionName
            Layout.fillWidth: true
            text: step.action
        }
    }
}
