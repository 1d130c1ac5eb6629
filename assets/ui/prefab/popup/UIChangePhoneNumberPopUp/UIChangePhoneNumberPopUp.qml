import QtQuick
import kit

Page {
    script: "UIChangePhoneNumberPopUp"
    title: "휴대폰 번호 변경"
    color: Theme.card

    component Layer: FormStep {
        id: step
        property string action

        anchors.fill: parent
        visible: false
        steps: 2
        footer: PrimaryButton { objectName: "Send_Btn"; text: step.action }
    }

    Layer {
        objectName: "Layer_1"
        number: 1
        question: "새 휴대폰 번호를\n알려 주세요"
        action: "인증번호 받기"

        Field { objectName: "InputField"; icon: "smartphone"; placeholder: "'-' 없이 숫자만"; contentType: "Digits" }
    }
    Layer {
        objectName: "Layer_2"
        number: 2
        question: "문자로 받은\n인증번호를 입력해 주세요"
        action: "번호 변경하기"

        Field {
            objectName: "InputField"
            icon: "sms"
            placeholder: "인증번호"
            contentType: "Digits"
            SubLabel { objectName: "Time_Text"; color: Theme.danger }
        }
    }
}
