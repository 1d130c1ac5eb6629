import QtQuick
import QtQuick.Layouts
import kit

// The random box's prizes and their published chances.
Dialog {
    script: "UIProbabilityPopUp"
    // A heading of the layout's own: opened from another notice's button, a bare list of names and odds would not say
    // what it lists.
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
        // An empty table would otherwise leave a blank box.
        emptyText: "확률 정보가 아직 없어요"
    }
}
