import QtQuick
import QtQuick.Layouts
import kit

// The third page of the sign-up wizard, made when it is first shown.
SignUpPage {
    objectName: "page2_PhoneNumber"
    number: 3
    question: "휴대폰 번호를\n인증해 주세요"

    Field { objectName: "input_cellphone"; icon: "smartphone"; placeholder: "'-' 없이 숫자만"; contentType: "Digits" }
    SecondaryButton { objectName: "btn_sendCellphone"; text: "인증번호 받기" }
    ColumnLayout {
        objectName: "obj_validArea"
        visible: false
        spacing: Theme.gap

        Field {
            objectName: "input_validCellphone"
            icon: "sms"
            placeholder: "인증번호"
            contentType: "Digits"
            SubLabel { objectName: "label_limitTime"; text: "03:00"; color: Theme.danger }
        }
        SecondaryButton { objectName: "btn_confirm"; text: "인증하기" }
    }
}
