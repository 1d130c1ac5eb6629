import QtQuick
import kit

Page {
    script: "UIPasswordFindPopUp"
    title: "비밀번호 찾기"
    color: Theme.card

    component Layer: FormStep {
        id: step
        property string action

        anchors.fill: parent
        visible: false
        steps: 3
        footer: PrimaryButton { objectName: "Send_Btn"; text: step.action }
    }

    Layer {
        objectName: "Layer_1"
        number: 1
        question: "가입할 때 쓴\n휴대폰 번호를 알려 주세요"
        action: "인증번호 받기"

        Field { objectName: "InputField"; icon: "smartphone"; placeholder: "'-' 없이 숫자만"; contentType: "Digits" }
        SubLabel { objectName: "Desc_2"; text: "이 번호로 인증번호를 보내 드려요." }
    }
    Layer {
        objectName: "Layer_2"
        number: 2
        question: "문자로 받은\n인증번호를 입력해 주세요"
        action: "인증하기"

        Field {
            objectName: "InputField"
            icon: "sms"
            placeholder: "인증번호"
            contentType: "Digits"
            SubLabel { objectName: "Time_Text"; color: Theme.danger }
        }
    }
    Layer {
        objectName: "Layer_3"
        number: 3
        question: "새 비밀번호를\n정해 주세요"
        action: "비밀번호 변경"

        Note { objectName: "ID_Text"; icon: "person"; tone: Theme.brand }
        Field { objectName: "Password_InputField"; placeholder: "새 비밀번호"; contentType: "Password" }
        Field { objectName: "Password_Confirm_InputField"; placeholder: "새 비밀번호 확인"; contentType: "Password" }
    }
}
