import QtQuick
import QtQuick.Layouts
import kit

// The second page of the sign-up wizard, made when it is first shown.
SignUpPage {
    component UniqueField: RowLayout {
        id: unique
        property string name
        property string placeholder

        spacing: Theme.gap
        Field {
            objectName: unique.name + "_InputField"
            placeholder: unique.placeholder
            Icon { objectName: unique.name + "CompleteBG"; visible: false; name: "check_circle"; color: Theme.good }
        }
        SecondaryButton { objectName: unique.name + "Check_Btn"; text: "중복확인"; small: true }
    }

    objectName: "page1_PersonalInformation"
    number: 2
    question: "회원 정보를 알려 주세요"

    SubLabel { text: "닉네임" }
    UniqueField { name: "Nickname"; placeholder: "동네에서 쓸 이름" }
    SubLabel { text: "아이디"; topPadding: 8 }
    UniqueField { name: "Email"; placeholder: "이메일 주소" }
    SubLabel { text: "비밀번호"; topPadding: 8 }
    Field { objectName: "Password_InputField"; placeholder: "비밀번호"; contentType: "Password" }
    Field { objectName: "RePassword_InputField"; placeholder: "비밀번호 확인"; contentType: "Password" }
    SubLabel { text: "생년월일과 성별"; topPadding: 8 }
    RowLayout {
        spacing: Theme.gap
        Field { objectName: "Birthday_InputField"; placeholder: "예) 950205"; contentType: "Digits" }
        Tabs {
            objectName: "MainToggleGroup"
            segmented: true
            Layout.fillWidth: false
            implicitWidth: 280
            implicitHeight: Theme.fieldHeight
            Tab { objectName: "Male_Toggle"; text: "남성"; isOn: true }
            Tab { objectName: "Female_Toggle"; text: "여성" }
        }
    }
}
