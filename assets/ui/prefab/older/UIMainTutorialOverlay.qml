import QtQuick
import QtQuick.Layouts
import kit

// Two hints over the main screen; each one's button takes it away. They are banners at their pictures' own size,
// centred, so that no screen cuts the pictures off at the side.
Canvas {
    script: "UIMainTutorial"
    sortingOrder: 9

    Picture {
        objectName: "Hint_Map"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 280
        width: 656; height: 280
        source: "art/banners/hunt"
        fit: "cover"
        radius: Theme.cardRadius
        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap
            Heading { text: "지도에서\n몬스터를 찾아요"; color: Theme.white }
            Item { Layout.fillHeight: true }
            SecondaryButton { objectName: "Hint_Map_Btn"; text: "알겠어요"; small: true }
        }
    }
    Picture {
        objectName: "Hint_Reward"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 760
        width: 656; height: 280
        source: "art/banners/rewards"
        fit: "cover"
        radius: Theme.cardRadius
        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap
            Heading { text: "모은 포인트로\n쿠폰을 사요"; color: Theme.white }
            Item { Layout.fillHeight: true }
            SecondaryButton { objectName: "Hint_Reward_Btn"; text: "알겠어요"; small: true }
        }
    }
}
