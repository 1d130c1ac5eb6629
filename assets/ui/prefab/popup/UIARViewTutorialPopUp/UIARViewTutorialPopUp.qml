import QtQuick
import QtQuick.Layouts
import kit

// Numbered pictures that explain the hunt, one a tap.
Dialog {
    script: "UIARViewTutorialPopUp"
    title: "몬스터 헌팅 방법"

    TapArea {
        objectName: "Page_Btn"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 540
        implicitHeight: 592
        Picture { objectName: "Page_Img"; anchors.fill: parent; radius: 24 }
    }
}
