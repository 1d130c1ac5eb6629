import QtQuick
import QtQuick.Layouts
import kit

Page {
    id: page

    property real barSize: 0
    property real barPlace: 0

    script: "SampleVideoGrid"
    title: "내 영상"
    color: Theme.card
    actions: Badge { objectName: "Count_Txt"; Layout.rightMargin: Theme.gap }
    footer: RowLayout {
        spacing: Theme.gap

        SecondaryButton { objectName: "Close_Btn"; text: "닫는 모습"; Layout.fillWidth: true }
        PrimaryButton { objectName: "Open_Btn"; text: "여는 모습"; Layout.fillWidth: true }
    }

    Item {
        objectName: "Videos"
        // Three cells and their gaps, centred on a wide screen.
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: i_wNum * 216 + (i_wNum - 1) * i_xSpacing
        clip: true

        property string script: "QuarnoViewListUGUI QuarnoViewListInitMotionUGUI"
        property bool blocksPointer: true
        property string listItemRef: "gallery/core/VideoCell"
        property int i_wNum: 3
        property int i_xSpacing: 4
        property int i_ySpacing: 4
    }
    Rectangle {
        visible: page.barSize > 0
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: page.barPlace * (parent.height - height)
        width: 8
        height: Math.max(48, parent.height * page.barSize)
        radius: 4
        color: Theme.alpha(Theme.ink, 0.3)
    }
}
