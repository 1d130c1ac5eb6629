import QtQuick
import QtQuick.Layouts
import kit
import "../WalletWizard"

Page {
    script: "UIWalletLPExChangePopUp"
    title: "TP로 교환"
    back: false
    color: Theme.card

    // A box of the input group: what it is, and its "Text".
    component Box: RowLayout {
        property string label
        Layout.fillWidth: true
        spacing: Theme.gap
        SubLabel { Layout.fillWidth: true; text: parent.label }
        Label { objectName: "Text"; bold: true }
    }

    WizardStep {
        objectName: "Step_1"
        number: 1
        steps: 3
        question: "얼마나 TP로\n바꿀까요?"
        actionName: "Next_Btn"

        Title { objectName: "Title_Text"; Layout.fillWidth: true }
        Badge { objectName: "Exchange_Text"; tone: Theme.points }
        SubLabel { objectName: "Desc_Text"; Layout.fillWidth: true }
        Card {
            objectName: "InputField_Group"
            color: Theme.fill
            spacing: Theme.gap
            RowLayout {
                objectName: "Count_Img"
                spacing: Theme.gap
                SubLabel { objectName: "TokenCount_Text"; Layout.fillWidth: true }
                Label { objectName: "Text"; bold: true }
            }
            Heading { objectName: "Input_Text" }
            Field { objectName: "Exchange_InputField"; icon: "toll"; placeholder: "0" }
            Box { objectName: "StandardPrice_Img"; label: "기준 시세" }
            Box { objectName: "Bonus_Img"; label: "보너스" }
            Divider {}
            RowLayout {
                objectName: "TotalLP_Img"
                spacing: Theme.gap
                Heading { Layout.fillWidth: true; text: "받을 TP" }
                Figure { objectName: "Text"; color: Theme.pointsDeep }
            }
        }
    }
    PasswordStep {
        objectName: "Step_2"
        number: 2
        steps: 3
    }
    CodeStep {
        objectName: "Step_3"
        number: 3
        steps: 3
        action: "교환하기"
    }
}
