import QtQuick
import QtQuick.Layouts
import kit

Dialog {
    script: "UIStakingBenefitPopUp"
    title: "등급 혜택"
    closable: true

    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.touchSize

        IconButton { objectName: "Prev_Btn"; icon: "chevron_left" }
        Heading { objectName: "GradeTitle_Text"; anchors.centerIn: parent }
        IconButton { objectName: "Next_Btn"; anchors.right: parent.right; icon: "chevron_right" }
    }
    Card {
        color: Theme.brandTint
        padding: 24

        RowLayout {
            Layout.minimumHeight: 176
            spacing: 24
            Picture { Layout.preferredWidth: 128; Layout.preferredHeight: 128; source: "art/items/crown" }
            Label { objectName: "Desc_Text"; Layout.fillWidth: true; size: Theme.secondarySize }
        }
    }
}
