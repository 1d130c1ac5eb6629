import QtQuick
import QtQuick.Layouts
import kit

// The member's badge: the picture opens the own page, the crown and grade open the VIP grades.
Panel {
    script: "UIMyProfile"
    implicitWidth: row.implicitWidth
    implicitHeight: 104

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 12

        TapArea {
            objectName: "Profile_Btn"
            implicitWidth: 88
            implicitHeight: 88
            radius: 44
            scale: pressed ? 0.95 : 1

            Avatar { objectName: "Profile_Img"; script: "UrlPicture"; anchors.centerIn: parent; size: 88 }
        }
        TapArea {
            id: vip
            objectName: "Vip_Btn"
            implicitWidth: vipRow.implicitWidth + 32
            implicitHeight: 64
            radius: 32
            color: pressed ? Theme.pointsTint : Theme.alpha(Theme.points, 0.16)

            RowLayout {
                id: vipRow
                anchors.centerIn: parent
                spacing: 8

                Picture { objectName: "Crown_Img"; Layout.preferredWidth: 40; Layout.preferredHeight: 40 }
                Caption { text: "VIP"; bold: true; color: Theme.pointsDeep }
                Heading { objectName: "Vip_Text"; color: Theme.pointsDeep }
            }
            RedDot { objectName: "RedDot"; anchors.right: parent.right; anchors.top: parent.top; visible: false }
        }
    }
}
