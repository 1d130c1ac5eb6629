import QtQuick
import QtQuick.Layouts
import kit

// Pays for the summoned monsters to come again now.
Dialog {
    script: "UIRespawnPopUp"
    title: "몬스터 재소환"
    art: "art/pibbo/point"
    buttons: [
        SecondaryButton { objectName: "No_Btn"; text: "다음에"; neutral: true },
        PrimaryButton {
            objectName: "Yes_Btn"

            ColumnLayout {
                anchors.centerIn: parent
                spacing: 0
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 8
                    Picture { objectName: "Coin_Img"; source: "art/coins/tp"; Layout.preferredWidth: 40; Layout.preferredHeight: 40 }
                    Heading { objectName: "Price_Text"; color: Theme.white }
                    Heading { text: "재소환"; color: Theme.white }
                }
                Caption { objectName: "NumberOfCharges_Text"; Layout.alignment: Qt.AlignHCenter; color: Theme.white }
            }
        }
    ]

    Label {
        objectName: "Warning_Text"
        centered: true
        soft: true
        text: "지금 보이는 소환 몬스터가 모두 사라지고\n새로운 몬스터가 나타나요.\n재소환은 하루 {0}번까지 할 수 있어요."
    }
}
