import QtQuick
import QtQuick.Layouts
import kit

// The home page's first tab: banners, the game buttons, the best videos and the shortcuts.
Scroll {
    paddingSides: Theme.margin
    paddingStart: 0
    paddingEnd: Theme.margin
    spacing: Theme.gap

    Item {
        Layout.fillWidth: true
        implicitHeight: 280

        // A grey card with the list's spinner until the event banners have come.
        Rectangle { anchors.fill: parent; radius: Theme.cardRadius; color: Theme.fill }
        RecycleList {
            objectName: "ADBannerPanel"
            anchors.fill: parent
            horizontal: true
            paging: true
            emptyArt: "notice"
            emptyText: "진행 중인 이벤트가 없어요"
        }
        // Over the current banner's art, since banners keep their left side for words; a wide screen shows the
        // next banner beside it.
        Panel {
            anchors { right: parent.right; bottom: parent.bottom; margins: 20; rightMargin: 20 + Math.max(0, parent.width - 656) }
            width: counter.implicitWidth + 32
            height: 44
            radius: 22
            color: Theme.glass
            visible: counter.text !== "0"

            Caption {
                id: counter
                objectName: "BannerCount_Text"
                anchors.centerIn: parent
                color: Theme.white
                bold: true
            }
        }
    }

    RowLayout {
        spacing: Theme.gap

        HomeGameButton { objectName: "Mission_Btn"; text: "미션"; art: "art/home/mission"; tint: Theme.brandTint }
        HomeGameButton { objectName: "Basketball_Btn"; text: "AR 농구"; art: "art/home/basketball"; tint: Theme.pointsTint }
        HomeGameButton { objectName: "RandomBox_Btn"; text: "랜덤 박스"; art: "art/home/random_box"; tint: Theme.goodTint }
    }

    RowLayout {
        Layout.topMargin: 8
        spacing: 8

        Heading { Layout.fillWidth: true; text: "지금 뜨는 영상"; lines: 1 }
        TextButton { objectName: "Shot_Btn"; text: "영상 더보기"; icon: "chevron_right"; iconAfter: true }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 288

        RecycleList {
            objectName: "BestVideo_List"
            anchors.fill: parent
            horizontal: true
            spacing: Theme.gap
            loadingText: "인기 영상을 불러오고 있어요"
        }
        ColumnLayout {
            objectName: "BestVideo_Empty"
            anchors.centerIn: parent
            visible: false
            spacing: 4

            Pibbo { Layout.alignment: Qt.AlignHCenter; pose: "think"; size: 160 }
            SubLabel { text: "아직 인기 영상이 없어요"; centered: true }
        }
    }

    Heading { Layout.topMargin: 8; text: "바로가기" }
    RecycleList {
        objectName: "ShortCut_List"
        Layout.fillWidth: true
        implicitHeight: 4 * 104 + 3 * Theme.gap
        scrollable: false
        spacing: Theme.gap
    }
}
