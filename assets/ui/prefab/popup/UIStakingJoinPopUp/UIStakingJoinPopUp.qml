import QtQuick
import QtQuick.Layouts
import kit
import "../UIStakingMainPopUp"

Popup {
    script: "UIStakingJoinPopUp"

    component Step: StakingScreen { title: "스테이킹 가입"; visible: false }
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
        question: "QRB 스테이킹에\n가입하시겠어요?"
        footer: Choice { cancelName: "No_Btn"; cancelText: "아니요"; goName: "Yes_Btn"; goText: "네, 가입할게요" }

        Pibbo { pose: "happy"; size: 320 }
    }
    Step {
        objectName: "StakingJoinStep_2"
        question: "스테이킹 약관을\n확인해 주세요"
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
        question: "가입할 등급을\n골라 주세요"
        footer: Choice {}

        Card {
            objectName: "Title_Img"
            spacing: 16
            Heading { text: "등급" }
            DropDown { objectName: "Dropdown"; Layout.fillWidth: true; title: "스테이킹 등급" }
        }
        Card {
            objectName: "StakingStatus_Group"
            spacing: 12
            Label { objectName: "YearRate_Text"; bold: true; color: Theme.brand }
            Label { objectName: "JoinCondition_Text"; size: Theme.secondarySize }
        }
        Card {
            spacing: 12
            Heading { text: "등급 혜택" }
            Label { objectName: "StakingDesc_Text"; size: Theme.secondarySize; soft: true }
        }
    }
    Step {
        objectName: "StakingJoinStep_4"
        question: "맡길 QRB 수량을\n입력해 주세요"
        footer: PrimaryButton { objectName: "Next_Btn"; text: "다음" }

        Card {
            objectName: "Desc_Img"
            spacing: 8
            Figure { objectName: "Grade_Text" }
            InfoRow { objectName: "YearRate_Text"; label: "연 이율" }
            InfoRow { objectName: "JoinCondition_Text"; label: "가입조건" }
        }
        Card {
            objectName: "CurQRBBack_Img"
            color: Theme.brandTint
            InfoRow { objectName: "Count_Text"; label: "보유 QRB" }
        }
        Field { objectName: "QRB_InputField"; icon: "toll"; placeholder: "QRB 수량" }
    }
    Step {
        objectName: "StakingJoinStep_5"
        question: "지갑 비밀번호를\n입력해 주세요"
        footer: PrimaryButton { objectName: "Next_Btn"; text: "다음" }

        Field { objectName: "Password_InputField"; icon: "lock"; placeholder: "비밀번호"; contentType: "Password" }
    }
    Step {
        objectName: "StakingJoinStep_6"
        question: "OTP 앱의\n6자리 코드를 입력해 주세요"
        footer: PrimaryButton { objectName: "Next_Btn"; text: "스테이킹 가입" }

        Field { objectName: "OTP_InputField"; icon: "pin"; placeholder: "OTP 코드 6자리"; secret: true }
    }
}
