import QtQuick
import QtQuick.Layouts
import kit

Popup {
    script: "UIStakingMainPopUp"

    StakingScreen {
        objectName: "EmptyBackGround_Img"
        visible: false
        footer: PrimaryButton { objectName: "Join_Btn"; text: "스테이킹 가입하기" }

        Pibbo { Layout.topMargin: 32; pose: "wave"; size: 320 }
        Title { text: "QRB를 맡기고\n매달 이자를 받으세요"; centered: true }
        Card {
            spacing: 16

            Label { objectName: "StackingDesc_Text"; size: Theme.secondarySize; soft: true; centered: true }
        }
    }
    StakingScreen {
        objectName: "StakingBackGround_Img"
        visible: false
        footer: RowLayout {
            spacing: Theme.gap
            SecondaryButton { objectName: "Terms_Btn"; Layout.fillWidth: true; text: "이용 약관" }
            SecondaryButton { objectName: "Benefit_Btn"; Layout.fillWidth: true; text: "등급 혜택" }
        }

        Card {
            objectName: "Title_Img"
            dark: true
            spacing: 16

            RowLayout {
                spacing: Theme.gap
                Picture { Layout.preferredWidth: 96; Layout.preferredHeight: 96; source: "art/items/coin_pile" }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Caption { text: "가입한 등급"; soft: true }
                    Figure { objectName: "Grade_Text"; Layout.fillWidth: true }
                }
                SecondaryButton { objectName: "Withdraw_Btn"; small: true; text: "철회" }
            }
        }
        Card {
            objectName: "StakingStatus_Group"
            spacing: 12

            Heading { text: "진행 상황" }
            Label { objectName: "Register_Text"; size: Theme.secondarySize }
            Label { objectName: "Status_Text"; size: Theme.secondarySize; bold: true; color: Theme.brand }
            Label { objectName: "Day_Text"; size: Theme.secondarySize }
        }
        Card {
            spacing: 12

            Heading { text: "등급 혜택" }
            Label { objectName: "StakingDesc_Text"; size: Theme.secondarySize; soft: true }
        }
    }
}
