import QtQuick
import kit

// The six digits that the authenticator app shows now: "Code_InputField". The field takes any text, so that the
// code can tell what was typed.
WizardStep {
    question: "OTP 인증 앱에 보이는\n6자리 코드를 입력해 주세요"

    Field { objectName: "Code_InputField"; icon: "pin"; placeholder: "000000"; secret: true }
}
