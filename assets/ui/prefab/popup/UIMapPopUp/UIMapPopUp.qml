import QtQuick
import QtQuick.Layouts
import kit
import kit3d

// The live map. Only the controls take the pointer; everywhere else it reaches the map below.
Popup {
    id: popup

    script: "UIMapPopUp"
    blocksPointer: false
    visibleCommonBG: false
    animated: false

    // What entering each state shows.
    Item { objectName: "PermissionLocationState"; property bool blockVisible: true; property string msg: "위치 권한을 확인하고 있어요" }
    Item { objectName: "LocationStartState"; property bool blockVisible: true; property string msg: "내 위치를 찾고 있어요" }
    Item { objectName: "NormalState"; property bool blockVisible: false; property string msg: "" }

    component SideButton: ColumnLayout {
        property alias name: button.objectName
        property alias groupName: group.objectName
        property alias icon: button.icon
        property alias ink: button.ink
        property string label
        property string dotName
        property string labelName

        id: group
        Layout.alignment: Qt.AlignHCenter
        spacing: 4
        IconButton {
            id: button
            Layout.alignment: Qt.AlignHCenter
            raised: true
            // Lit by the red dots' manager, where the scene has one.
            RedDot {
                objectName: dotName
                visible: false
                anchors { right: parent.right; top: parent.top; margins: 6 }
            }
        }
        Panel {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: caption.implicitWidth + 20
            implicitHeight: caption.implicitHeight + 4
            radius: height / 2
            color: Theme.alpha(Theme.card, 0.9)
            Caption {
                id: caption
                objectName: labelName
                anchors.centerIn: parent
                text: label
                color: Theme.ink
                font.bold: true
            }
        }
    }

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

    // All that works the map, shown once it is ready.
    Item {
        objectName: "Controls"
        anchors.fill: parent
        visible: false

        MapAttribution {
            anchors { left: parent.left; bottom: drawer.top; margins: Theme.gap }
        }

        // The top bar: the way back and the two balances.
        Panel {
            id: top
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: bar.implicitHeight + filters.implicitHeight + 3 * Theme.gap
            color: Theme.clear

            RowLayout {
                id: bar
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                spacing: Theme.gap

                Item { implicitWidth: Theme.touchSize; implicitHeight: Theme.touchSize }
                Balance {
                    objectName: "TPPlus_Btn"
                    raised: true
                    implicitHeight: Theme.touchSize
                    art: "art/coins/tp"
                    textName: "FPCount_Text"
                }
                Balance {
                    objectName: "BetteryPlus_Btn"
                    raised: true
                    implicitHeight: Theme.touchSize
                    art: "art/items/battery"
                    textName: "BetteryCount_Text"
                }
            }
            ChipGroup {
                id: filters
                objectName: "Toggle_Group"
                anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: Theme.gap }
                spacing: 12

                Chip { objectName: "Total_Toggle"; text: "전체"; implicitHeight: 72 }
                Chip { objectName: "Monster_Toggle"; text: "몬스터"; implicitHeight: 72 }
                Chip { objectName: "Token_Toggle"; text: "토큰"; implicitHeight: 72 }
                Chip { objectName: "Event_Toggle"; text: "이벤트"; implicitHeight: 72 }
            }
        }

        // The side buttons.
        ColumnLayout {
            anchors { right: parent.right; top: top.bottom; rightMargin: Theme.gap }
            spacing: Theme.gap

            SideButton { name: "Boss_Btn"; groupName: "Boss_Group"; icon: "local_fire_department"; ink: Theme.danger; label: "보스"; dotName: "BossReddot_Img" }
            SideButton { name: "FixMonster_Btn"; icon: "military_tech"; ink: Theme.pointsDeep; label: "일일 몬스터"; dotName: "FixMonsterReddot_Img" }
            SideButton { name: "Regen_Btn"; icon: "autorenew"; ink: Theme.brand; label: "갱신중..."; labelName: "RegenTime_Text" }
        }
        ColumnLayout {
            anchors { right: parent.right; bottom: drawer.top; margins: Theme.gap }
            spacing: Theme.gap

            IconButton { objectName: "FindPath_Btn"; icon: "directions"; raised: true; ink: Theme.brand }
            IconButton { objectName: "GPS_Btn"; icon: "my_location"; raised: true; ink: Theme.brand }
        }

        // The drawer of running store events: its title bar always shows, and it slides up to show the list.
        Panel {
            id: drawer
            objectName: "EventDrawer"
            script: "UIEventDrawer"
            property real travel: list.height + Theme.gap

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: handle.height + list.height + Theme.gap
            radius: Theme.cardRadius
            color: Theme.card
            blocksPointer: true

            Shadow {}
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: Theme.cardRadius
                color: Theme.card
            }
            TapArea {
                id: handle
                objectName: "EventDrop_Btn"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: Theme.touchSize + Theme.gap

                Panel {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
                    width: 64
                    height: 8
                    radius: 4
                    color: Theme.line
                }
                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 12 }
                    spacing: 12
                    IconTile { icon: "storefront"; tone: Theme.brand; size: 56 }
                    Heading { objectName: "EventTitle_Text"; Layout.fillWidth: true; lines: 1; text: "진행 중인 이벤트" }
                }
            }
            Item {
                id: list
                anchors { left: parent.left; right: parent.right; top: handle.bottom }
                // Room for a cell's two-line title and period and its button.
                height: 296

                RecycleList {
                    objectName: "Event_Scroller"
                    anchors.fill: parent
                    horizontal: true
                    snapping: true
                    snapAlign: 0.5
                    spacing: Theme.gap
                    padding: Theme.margin
                    emptyArt: "notice"
                    emptyText: "진행 중인 이벤트가 없어요"
                }
                // The cell that passes here is the chosen one.
                Item {
                    objectName: "EventTrigger"
                    property string script: "UIBoxCollisionMsg"
                    anchors.centerIn: parent
                    width: 8
                    height: parent.height
                }
            }
        }

    }

    IconButton {
        objectName: "Back_Btn"
        anchors { left: parent.left; top: parent.top; margins: Theme.gap }
        icon: "arrow_back"
        raised: true
    }
}
