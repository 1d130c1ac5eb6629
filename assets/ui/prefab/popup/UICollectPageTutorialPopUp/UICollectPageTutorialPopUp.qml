import QtQuick
import QtQuick.Layouts
import kit

// The collect page's picture guide: each tap shows the next page, and the tap after the last closes it.
Dialog {
    script: "UICollectPageTutorialPopUp"
    title: "지도에서 모으기"

    TapArea {
        objectName: "Next_Btn"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 492
        implicitHeight: 540
        Picture { objectName: "Page_Img"; anchors.fill: parent }
    }
}
