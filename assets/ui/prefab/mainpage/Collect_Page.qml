import QtQuick
import QtQuick.Layouts
import kit
import kit3d

// The bar's map page. The map lies below it in the scene; only the buttons here take the pointer.
Panel {
    id: page

    script: "CollectPage"
    anchors.fill: parent
    color: Theme.clear

    // A round button over the map with its caption under it, on the same axis as the others of its column.
    component MapButton: ColumnLayout {
        Layout.alignment: Qt.AlignHCenter
        property alias name: button.objectName
        property alias icon: button.icon
        property alias ink: button.ink
        property string label
        property string labelName

        spacing: 4
        IconButton { id: button; Layout.alignment: Qt.AlignHCenter; raised: true }
        Panel {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: caption.implicitWidth + 20
            implicitHeight: caption.implicitHeight + 4
            radius: height / 2
            color: Theme.alpha(Theme.card, 0.9)
            Caption { id: caption; objectName: labelName; anchors.centerIn: parent; text: label; color: Theme.ink; font.bold: true }
        }
    }

    // Pins drawn among the 2D screens, under the buttons.
    Item { objectName: "ScreenPins"; anchors.fill: parent }

    // The monster whose chance is raised today.
    Card {
        objectName: "UIProbabilityUpPanel"
        visible: false
        anchors { left: parent.left; top: parent.top; margins: Theme.gap }
        raised: true
        padding: Theme.gap
        RowLayout {
            spacing: 8
            Picture { objectName: "Advent_Img"; Layout.preferredWidth: 72; Layout.preferredHeight: 72 }
            ColumnLayout {
                spacing: 0
                Caption { text: "출현 확률"; color: Theme.softInk }
                Label { text: "UP!"; bold: true; color: Theme.danger }
            }
        }
    }

    // The right-hand buttons: the view, the games and staking.
    Panel {
        objectName: "RightSideButtonGroup"
        script: "UICollectPageRightSideBar"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        implicitWidth: side.implicitWidth
        implicitHeight: side.implicitHeight
        color: Theme.clear

        Item { objectName: "TutorialGuideLine"; anchors.fill: parent }
        ColumnLayout {
            id: side
            spacing: Theme.gap

            ColumnLayout {
                spacing: 4
                TapArea {
                    objectName: "Map_Btn"
                    Layout.alignment: Qt.AlignHCenter
                    Panel { anchors.fill: parent; radius: width / 2; color: Theme.card; Shadow {} }
                    Picture { objectName: "View_Img"; anchors.centerIn: parent; width: 60; height: 60; source: "ui/atlas/uimainscene/renewal/UIMainSceneRenewal/3dview" }
                }
                Caption { Layout.alignment: Qt.AlignHCenter; text: "보기"; color: Theme.ink; font.bold: true }
            }
            MapButton { name: "Game_Btn"; icon: "sports_esports"; ink: Theme.brand; label: "게임" }
            MapButton { name: "Staking_Btn"; icon: "savings"; ink: Theme.pointsDeep; label: "스테이킹" }
        }
    }

    // The summoned monsters: their list, the bonus and the early respawn.
    ColumnLayout {
        anchors { left: parent.left; bottom: mileage.top; leftMargin: Theme.gap; bottomMargin: 56 }
        spacing: Theme.gap

        MapButton { name: "BeltList_Btn"; icon: "format_list_numbered"; ink: Theme.brand; label: "소환 목록" }
        ColumnLayout {
            objectName: "BonusGroup"
            Layout.alignment: Qt.AlignHCenter
            MapButton { name: "Bonus_Btn"; icon: "redeem"; ink: Theme.pointsDeep; label: "보너스" }
            Badge { objectName: "BonusGet_Img"; Layout.alignment: Qt.AlignHCenter; text: "받기"; solid: true; tone: Theme.danger }
        }
        MapButton {
            objectName: "RespawnGroup"
            name: "Respawn_Btn"
            icon: "autorenew"
            ink: Theme.danger
            label: "갱신중..."
            labelName: "Time_Text"
        }
    }

    IconButton {
        objectName: "MyLocation_Btn"
        anchors { right: parent.right; bottom: mileage.top; rightMargin: Theme.gap; bottomMargin: 56 }
        icon: "my_location"
        raised: true
        ink: Theme.brand
    }

    CollectMileagePanel {
        id: mileage
        objectName: "UIMileagePanel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
    }

    // Where the tutorial points at the player's pin.
    Item { objectName: "TutorialMonsterPinDummy"; width: 115; height: 220 }

    // While the map is not ready.
    Panel {
        objectName: "Block_Img"
        anchors.fill: parent
        visible: false
        color: Theme.alpha(Theme.page, 0.92)
        blocksPointer: true

        ColumnLayout {
            anchors.centerIn: parent
            spacing: Theme.margin
            Pibbo { Layout.alignment: Qt.AlignHCenter; pose: "search"; size: 280 }
            Spinner { objectName: "Loading_Spinner"; Layout.alignment: Qt.AlignHCenter }
            Heading {
                objectName: "Loading_Text"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 560
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }
}
