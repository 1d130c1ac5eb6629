import QtQuick
import QtQuick.Layouts
import kit

Sheet {
    script: "UIMissionDetailPopUp"
    title: "미션 안내"
    buttons: PrimaryButton { objectName: "Participate_Btn"; text: "미션 하러 가기" }

    RowLayout {
        Layout.fillHeight: false
        spacing: 24

        Picture { objectName: "Icon_Img"; Layout.preferredWidth: 128; Layout.preferredHeight: 128 }
        ColumnLayout {
            spacing: 0

            Title { objectName: "MissionTitle"; lines: 2 }
            SubLabel { objectName: "MissionSubTitle"; lines: 2 }
        }
    }
    Card {
        color: Theme.page
        padding: 28

        InfoRow { objectName: "Reward_Text"; label: "보상"; color: Theme.pointsDeep }
        InfoRow { objectName: "Date"; label: "기간"; size: Theme.secondarySize }
    }
    Scroll {
        objectName: "Contents"
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 8

        Heading { Layout.topMargin: 8; text: "참여 방법" }
        SubLabel { objectName: "DescSubText" }
        Heading { Layout.topMargin: Theme.gap; text: "보상 안내" }
        SubLabel { objectName: "RewardSubText" }
    }
}
