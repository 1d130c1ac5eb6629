import QtQuick
import QtQuick.Layouts
import kit
import "../WalletWizard"

Page {
    script: "UIWalletOTPSettingPopUp"
    title: "OTP 등록"
    backName: "Close_Btn"
    backIcon: "close"
    color: Theme.card

    WizardStep {
        objectName: "Step_1"
        number: 1
        steps: 3
        closable: false
        question: "출금과 교환을 지킬\nOTP를 등록해 주세요"
        actionName: "Next_Btn"
        action: "OTP 키 받기"

        Card {
            color: Theme.brandTint
            RowLayout {
                spacing: Theme.gap
                IconTile { icon: "verified_user"; tone: Theme.brand }
                Label { Layout.fillWidth: true; text: "OTP 인증 앱이 30초마다 새 6자리 코드를 만들어요. 토큰을 보내거나 TP로 바꿀 때 이 코드가 필요해요." }
            }
        }
        Note { text: "키를 받으면 클립보드에 복사돼요. 인증 앱에 붙여 넣어 등록해 주세요." }
    }
    WizardStep {
        objectName: "Step_2"
        number: 2
        steps: 3
        closable: false
        question: "이 키를 인증 앱에\n등록해 주세요"
        actionName: "Confirm_Btn"
        action: "인증 앱 설치하기"

        Card {
            objectName: "NumberBack_Img"
            color: Theme.fill
            SubLabel { text: "OTP 키" }
            Label {
                objectName: "Text"
                secret: true
                Layout.fillWidth: true
                size: Theme.titleSize
                bold: true
                wrapMode: Text.WrapAnywhere
                font.letterSpacing: 2
            }
            TextButton { objectName: "Copy_Btn"; icon: "content_copy"; text: "다시 복사하기" }
        }
        Note { icon: "warning"; tone: Theme.danger; text: "이 키는 다른 사람에게 보여 주지 마세요." }
    }
    CodeStep {
        objectName: "Step_3"
        number: 3
        steps: 3
        closable: false
        actionName: "Confirm_Btn"
        action: "등록하기"
    }
}
