import QtQuick
import QtQuick.Layouts
import kit

// The last page of the sign-up wizard, made when it is first shown.
SignUpPage {
    objectName: "page3_Recommend"
    number: 4
    question: "추천해 준 친구가\n있나요?"
    nextText: "가입 완료"

    Field { objectName: "input_recommend"; icon: "people_outline"; placeholder: "추천인 코드 (선택)" }
    Note { text: "추천인이 없다면 비워 두고 가입해도 괜찮아요." }
    Pibbo { pose: "happy"; size: 360; Layout.topMargin: 48 }
}
