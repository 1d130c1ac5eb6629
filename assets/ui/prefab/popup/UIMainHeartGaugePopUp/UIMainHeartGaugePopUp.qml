import QtQuick
import QtQuick.Layouts
import kit

Dialog {
    script: "UIMainHeartGaugePopUp"
    title: "하트"
    closable: true
    buttons: PrimaryButton { objectName: "Pay_Btn"; text: "하트 쓰기"; icon: "favorite" }

    component Heart: Item {
        property string script: "UIMainHeartObj QuarnoElasticScaleUGUI"
        property var aniXCurve: [[0, 1], [0.2, 1.24], [0.45, 0.9], [0.7, 1.05], [1, 1]]
        property var aniYCurve: [[0, 1], [0.2, 0.84], [0.45, 1.12], [0.7, 0.97], [1, 1]]

        Layout.preferredWidth: 152
        Layout.preferredHeight: 152

        Picture { anchors.fill: parent; source: "art/items/heart_empty" }
        Picture {
            objectName: "img_activeHeart"
            anchors.fill: parent
            source: "art/items/heart"
            fill: "vertical"
            fillAmount: 0
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap * 2

        Heart { objectName: "Heart_1" }
        Heart { objectName: "Heart_2" }
        Heart { objectName: "Heart_3" }
    }
}
