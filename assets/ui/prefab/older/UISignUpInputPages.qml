import QtQuick
import QtQuick.Layouts
import kit

// The video service's sign-up: seven pages that slide across, one at a time.
Item {
    property string script: "UISignUpInputPages"

    width: parent ? parent.width : 720
    height: parent ? parent.height : 1440

    component WizardPage: Panel {
        id: page
        default property alias content: column.data
        property string title
        property int number
        property bool last: false

        x: 0
        width: parent.width
        height: parent.height
        visible: false
        dark: true

        Panel {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 96 }
            height: header.height + 40 + column.implicitHeight + (page.last ? 40 : 184)
            radius: 40
            color: Theme.darkCard
            dark: true
            blocksPointer: true

            RowLayout {
                id: header
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24; leftMargin: 16 }
                spacing: 8
                IconButton { objectName: "btn_back"; icon: "arrow_back"; ink: Theme.darkSoftInk }
                Title { Layout.fillWidth: true; text: page.title }
                Badge { text: page.number + " / 7"; tone: Theme.brandLight }
            }
            ColumnLayout {
                id: column
                anchors { left: parent.left; right: parent.right; top: header.bottom; margins: 40; topMargin: Theme.gap }
                spacing: Theme.gap
            }
            PrimaryButton {
                objectName: "btn_next"
                visible: !page.last
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 40 }
                text: "다음"
            }
        }
    }

    WizardPage {
        objectName: "Page_0"
        property string script: "UISignUpInput0Page"
        title: "약관 동의"
        number: 1

        CheckBox { objectName: "toggle_allAgress"; text: "모두 동의합니다"; bold: true }
        Divider {}
        RowLayout { spacing: 8; CheckBox { objectName: "toggle_termOfUsed"; text: "서비스 이용약관 (필수)"; size: Theme.secondarySize; Layout.fillWidth: true } TextButton { objectName: "btn_viewTerm"; text: "보기"; neutral: true } }
        RowLayout { spacing: 8; CheckBox { objectName: "toggle_privacyPolicy"; text: "개인정보 처리방침 (필수)"; size: Theme.secondarySize; Layout.fillWidth: true } TextButton { objectName: "btn_viewPolicy"; text: "보기"; neutral: true } }
        RowLayout { spacing: 8; CheckBox { objectName: "toggle_locationService"; text: "위치기반 서비스 (필수)"; size: Theme.secondarySize; Layout.fillWidth: true } TextButton { objectName: "btn_viewLocation"; text: "보기"; neutral: true } }
        RowLayout { spacing: 8; CheckBox { objectName: "toggle_chkAgreeMarketing"; text: "마케팅 정보 수신 (선택)"; size: Theme.secondarySize; Layout.fillWidth: true } TextButton { objectName: "btn_viewAgreeMarketing"; text: "보기"; neutral: true } }
    }
    WizardPage {
        objectName: "Page_1"
        property string script: "UISignUpInput1Page"
        title: "닉네임과 성별"
        number: 2

        Field { objectName: "input_nickName"; icon: "badge"; placeholder: "닉네임" }
        RadioGroup {
            objectName: "Gender_Group"
            Radio { objectName: "toggle_female"; text: "여성"; isOn: true }
            Radio { objectName: "toggle_male"; text: "남성" }
        }
    }
    WizardPage {
        objectName: "Page_2"
        property string script: "UISignUpInput2Page"
        title: "생년월일"
        number: 3

        Field { objectName: "input_birthday"; icon: "cake"; placeholder: "예) 950205"; contentType: "Digits" }
    }
    WizardPage {
        objectName: "Page_3"
        property string script: "UISignUpInput3Page"
        title: "휴대폰 인증"
        number: 4

        Field {
            objectName: "input_cellphone"
            icon: "smartphone"
            placeholder: "'-' 없이 숫자만"
            contentType: "Digits"
            TextButton { objectName: "btn_sendCellphone"; text: "인증번호 받기" }
        }
        ColumnLayout {
            objectName: "obj_validArea"
            visible: false
            spacing: Theme.gap
            Field {
                objectName: "input_validCellPhone"
                icon: "sms"
                placeholder: "인증번호"
                contentType: "Digits"
                TextButton { objectName: "btn_confirm"; text: "확인" }
            }
        }
        SubLabel {
            objectName: "label_limitTime"
            property bool expired: false
            visible: false
            // The normal and the expired colour of the time left.
            color: expired ? Theme.danger : Theme.brandLight
        }
    }
    WizardPage {
        objectName: "Page_4"
        property string script: "UISignUpInput4Page"
        title: "아이디와 비밀번호"
        number: 5

        Field { objectName: "input_email"; icon: "mail"; placeholder: "이메일"; contentType: "EmailAddress" }
        Field { objectName: "input_pw"; icon: "lock"; placeholder: "비밀번호"; contentType: "Password" }
        Field { objectName: "input_confirmPW"; icon: "lock"; placeholder: "비밀번호 확인"; contentType: "Password" }
    }
    WizardPage {
        objectName: "Page_5"
        property string script: "UISignUpInput5Page"
        title: "추천인"
        number: 6

        Field { objectName: "input_recommend"; icon: "group_add"; placeholder: "추천인 이메일 (선택)"; contentType: "EmailAddress" }
    }
    WizardPage {
        objectName: "Page_6"
        property string script: "UISignUpInput6Page"
        title: "가입 완료"
        number: 7
        last: true

        Pibbo { Layout.alignment: Qt.AlignHCenter; pose: "happy"; size: 220 }
        PrimaryButton { objectName: "btn_imReady"; text: "시작하기" }
    }
}
