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
    Pibbo { pose: "happy"; size: 360; Layout.topMargin: 48 }
}
