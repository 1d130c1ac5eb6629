import QtQuick
import QtQuick.Layouts
import kit

// The random box's prizes and their published chances.
Dialog {
    script: "UIProbabilityPopUp"
    title: "랜덤 박스 확률 안내"
    closable: true
    closeName: "Close_Btn"
    buttons: [
        PrimaryButton { objectName: "Confirm_Btn"; text: "확인" }
    ]

    RecycleList {
        objectName: "ScrollView"
        Layout.fillWidth: true
        Layout.preferredHeight: 560
        spacing: 0
        emptyText: "확률 정보가 아직 없어요"
    }
}
