import QtQuick
import QtQuick.Layouts
import kit

// One boss event in full: its banner, period, rewards and the spots where the boss stands.
Page {
    script: "UIBossEventInfoPopUp"
    title: "보스 이벤트 정보"
    backName: "Close_Btn"

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 8 }
        spacing: Theme.gap

        Panel {
            Layout.fillWidth: true
            Layout.preferredHeight: width * 280 / 656
            radius: Theme.cardRadius
            color: Theme.line
            Icon { anchors.centerIn: parent; name: "image"; size: 72; color: Theme.faintInk }
            UrlPicture { objectName: "Banner_Img"; anchors.fill: parent; radius: Theme.cardRadius }
        }
        Title { objectName: "Event_Text"; Layout.fillWidth: true; lines: 2 }
        Label { objectName: "Date_Text"; Layout.fillWidth: true; lines: 1; size: Theme.secondarySize }
        Card {
            spacing: 8
            SubLabel { text: "참여 보상" }
            Label { objectName: "Participate_Text"; Layout.fillWidth: true; lines: 3 }
            Divider { Layout.topMargin: 8; Layout.bottomMargin: 8 }
            SubLabel { text: "매장 혜택" }
            Label { objectName: "Reward_Text"; Layout.fillWidth: true; lines: 3 }
        }
        Heading { Layout.topMargin: 8; text: "보스 출현 장소" }
        RecycleList { objectName: "Spot_List"; Layout.fillWidth: true; Layout.fillHeight: true; spacing: Theme.gap }
    }
}
