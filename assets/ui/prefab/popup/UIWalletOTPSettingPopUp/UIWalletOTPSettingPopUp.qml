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
