import QtQuick
import QtQuick.Layouts
import kit

Popup {
    script: "UISignUpPopUp"
    visibleCommonBG: false

    component Term: RowLayout {
        id: term
        property string name
        property string text

        Layout.leftMargin: 24
        CheckBox { objectName: "toggle_" + term.name; text: term.text; size: Theme.secondarySize }
        IconButton { objectName: "btn_" + term.name; icon: "chevron_right"; ink: Theme.faintInk }
    }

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

    SignUpPage {
        objectName: "page0_Accept"
        number: 1
        question: "반가워요!\n약관에 동의해 주세요"

        Pibbo { pose: "wave"; size: 300 }
        Card {
            color: Theme.brandTint
            padding: 8
            CheckBox { objectName: "toggle_allAgree"; text: "모두 동의합니다"; bold: true; Layout.leftMargin: 16 }
        }
        ColumnLayout {
            spacing: 0
            Term { name: "Service"; text: "[필수] 서비스 이용약관" }
            Term { name: "Privacy"; text: "[필수] 개인정보 처리방침" }
            Term { name: "GPS"; text: "[필수] 위치기반 서비스 이용약관" }
            Term { name: "Marketing"; text: "[선택] 마케팅 정보 수신" }
        }
    }

    SignUpPage {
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
            Field { objectName: "Birthday_InputField"; placeholder: "예) 950205"; contentType: "Digits"; characterLimit: 6 }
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

    SignUpPage {
        objectName: "page2_PhoneNumber"
        number: 3
        question: "휴대폰 번호를\n인증해 주세요"

        Field { objectName: "input_cellphone"; icon: "smartphone"; placeholder: "'-' 없이 숫자만"; contentType: "Digits"; characterLimit: 11 }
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

    SignUpPage {
        objectName: "page3_Recommend"
        number: 4
        question: "추천해 준 친구가\n있나요?"
        nextText: "가입 완료"

        Field { objectName: "input_recommend"; icon: "people_outline"; placeholder: "추천인 코드 (선택)" }
        Note { text: "추천인이 없다면 비워 두고 가입해도 괜찮아요." }
        Pibbo { pose: "happy"; size: 360; Layout.topMargin: 48 }
    }
}
