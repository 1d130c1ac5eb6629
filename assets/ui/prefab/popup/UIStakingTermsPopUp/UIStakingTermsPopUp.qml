import QtQuick
import QtQuick.Layouts
import kit

Dialog {
    script: "UIStakingTermsPopUp"
    title: "스테이킹 약관"
    closable: true

    Scroll {
        objectName: "Scroll View"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(640, wantedLength)
        padding: 0
        Label { objectName: "Desc_Text"; Layout.fillWidth: true; size: Theme.secondarySize }
    }
}
