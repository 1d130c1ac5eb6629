import QtQuick
import kit

// The account password before an order: "Password_InputField".
WizardStep {
    question: "계정 비밀번호를\n입력해 주세요"

    Field { objectName: "Password_InputField"; icon: "lock"; placeholder: "비밀번호"; contentType: "Password" }
}
