import QtQuick
import QtQuick.Layouts
import kit

// The advertisers' offers that pay points, with the member's balance.
Page {
    script: "UIAppPangPopUp"
    title: "광고 참여하고 TP 받기"
    backName: "Back_Btn"

    Card {
        id: balance
        objectName: "LP_Img"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.gap }

        RowLayout {
            spacing: Theme.gap
            Item {
                objectName: "ProfileMask_Img"
                Layout.preferredWidth: 88
                Layout.preferredHeight: 88
                Picture { objectName: "Profile_RawImg"; anchors.fill: parent; radius: 44; fit: "cover"; placeholder: "art/pibbo/face" }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                SubLabel { text: "내 TP" }
                Figure { objectName: "LPCount_Text"; text: "0"; color: Theme.pointsDeep }
            }
        }
    }
    RecycleList {
        objectName: "ScrollView"
        anchors { left: parent.left; right: parent.right; top: balance.bottom; bottom: parent.bottom; topMargin: Theme.gap }
        padding: Theme.margin
        paddingStart: 0
        spacing: 0
        emptyText: "지금 참여할 수 있는 광고가 없어요"
    }
}
