import QtQuick
import QtQuick.Layouts
import kit

Sheet {
    title: "신고하는 이유를 알려 주세요"
    buttons: PrimaryButton { objectName: "Send_Btn"; text: "신고하기" }

    RadioGroup {
        objectName: "Reasons"

        Radio { objectName: "Spam"; text: "스팸이나 광고예요"; isOn: true }
        Radio { objectName: "Abuse"; text: "불쾌한 내용이 있어요" }
        Radio { objectName: "Other"; text: "다른 이유가 있어요" }
    }
    Field { objectName: "Reason_Input"; placeholder: "자세한 내용 (선택)" }
}
