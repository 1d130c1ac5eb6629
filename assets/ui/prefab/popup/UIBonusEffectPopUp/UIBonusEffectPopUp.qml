import QtQuick
import QtQuick.Layouts
import kit

// The points a map bonus won, grown into place; the button comes once they rest.
Dialog {
    script: "UIBonusEffectPopUp"
    title: "보너스 획득!"
    buttons: [
        PrimaryButton { objectName: "Exit_Btn"; text: "확인" }
    ]

    Pibbo { objectName: "Result_Win"; Layout.alignment: Qt.AlignHCenter; pose: "happy"; size: 220 }
    Panel {
        objectName: "ResultFontPanel"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: points.implicitWidth
        implicitHeight: points.implicitHeight
        color: Theme.clear
        RowLayout {
            id: points
            spacing: 8
            Picture { source: "art/coins/lp"; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
            Figure { objectName: "LP_Text"; color: Theme.pointsDeep }
            Heading { text: "LP"; color: Theme.pointsDeep }
        }
    }
}
