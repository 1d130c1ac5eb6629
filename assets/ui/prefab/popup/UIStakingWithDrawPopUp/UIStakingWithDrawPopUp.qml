import QtQuick
import QtQuick.Layouts
import kit
import "../UIStakingMainPopUp"

Popup {
    script: "UIStakingWithDrawPopUp"

    component Step: StakingScreen { title: "스테이킹 철회"; visible: false }
    component Choice: RowLayout {
        property string cancelName: "Cancle_Btn"
        property string cancelText: "취소"
        property string goName: "Join_Btn"
        property string goText: "다음"

        spacing: Theme.gap
        SecondaryButton { objectName: parent.cancelName; Layout.fillWidth: true; text: parent.cancelText }
        PrimaryButton { objectName: parent.goName; Layout.fillWidth: true; text: parent.goText }
    }

    Step {
        objectName: "StakingJoinStep_1"
        footer: Choice { cancelName: "No_Btn"; cancelText: "아니요"; goName: "Yes_Btn"; goText: "네, 철회할게요" }

        Pibbo { pose: "sad"; size: 320 }
        Title { objectName: "Desc_Text"; centered: true }
    }
    Step {
        objectName: "StakingJoinStep_2"
        question: "철회 약관을\n확인해 주세요"
        footer: Choice { goText: "동의하고 계속" }

        Card {
            Scroll {
                objectName: "Scroll View"
                Layout.fillWidth: true
                Layout.preferredHeight: 560
                padding: 0
                Label { objectName: "Desc_Text"; Layout.fillWidth: true; size: Theme.secondarySize }
            }
        }
    }
    Step {
        objectName: "StakingJoinStep_3"
        question: "철회하면 맡긴 QRB를\n돌려받아요"
        footer: PrimaryButton { objectName: "Next_Btn"; text: "다음" }

        Card {
            objectName: "Desc_Img"
            spacing: 8
            Figure { objectName: "Grade_Text" }
            Label { objectName: "YearRate_Text"; size: Theme.secondarySize }
            Label { objectName: "JoinCondition_Text"; size: Theme.secondarySize }
        }
        Card {
            objectName: "CurQRBBack_Img"
            InfoRow { objectName: "Count_Text"; label: "보유 QRB" }
        }
        Card {
            objectName: "GetQRBBack_Img"
            color: Theme.brandTint
            InfoRow { objectName: "Count_Text"; label: "돌려받을 QRB" }
        }
    }
    Step {
        objectName: "StakingJoinStep_4"
        question: "지갑 비밀번호를\n입력해 주세요"
        footer: PrimaryButton { objectName: "Next_Btn"; text: "다음" }

        Field { objectName: "Password_InputField"; icon: "lock"; placeholder: "비밀번호"; contentType: "Password" }
    }
    Step {
        objectName: "StakingJoinStep_5"
        question: "OTP 앱의\n6자리 코드를 입력해 주세요"
        footer: PrimaryButton { objectName: "Next_Btn"; text: "스테이킹 철회" }

        Field { objectName: "OTP_InputField"; icon: "pin"; placeholder: "OTP 코드 6자리"; secret: true }
    }
}
