import QtQuick
import QtQuick.Layouts
import kit

// The login panel; it slides in from the right.
Item {
    width: parent ? parent.width : 720
    height: parent ? parent.height : 1440

    Panel {
        objectName: "Panel"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 96 }
        height: column.y + column.implicitHeight + 40
        radius: 40
        color: Theme.darkCard
        dark: true
        blocksPointer: true

        IconButton { id: signUpIcon; objectName: "btn_close"; anchors { top: parent.top; right: parent.right; margins: 16 } icon: "person_add"; ink: Theme.darkSoftInk }
        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: signUpIcon.bottom; margins: 40; topMargin: Theme.gap }
            spacing: Theme.gap * 1.5

            Field { objectName: "input_id"; icon: "person"; placeholder: "아이디 (이메일)"; contentType: "EmailAddress" }
            Field { objectName: "input_pw"; icon: "lock"; placeholder: "비밀번호"; contentType: "Password" }
            RowLayout {
                spacing: Theme.gap
                CheckBox { objectName: "chk_autoLogin"; text: "자동 로그인"; size: Theme.secondarySize; Layout.fillWidth: true }
                TextButton { objectName: "PasswordFind_Img"; text: "비밀번호 찾기"; neutral: true }
            }
            PrimaryButton { objectName: "btn_login"; text: "로그인" }
            SecondaryButton { objectName: "btn_signUp"; text: "회원가입" }
        }
    }
}
