import QtQuick
import QtQuick.Layouts
import kit

// The hunt's head-up display over the camera: the way out and the bounty on top, the search's tip below, and in the
// battle the monster's name and HP, the clock and the tap markers. Dark, as the camera's picture is behind it.
Canvas {
    objectName: "UICanvas"
    script: "UIARView"
    sortingOrder: 5

    // A shade behind the top bar, so that it reads over whatever the camera shows: a bright sky or a cloud.
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 280
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.darkPage, 0.6) }
            GradientStop { position: 1; color: Theme.clear }
        }
    }

    // The top bar.
    RowLayout {
        id: top
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gap

        IconButton { objectName: "btn_back"; icon: "arrow_back"; ink: Theme.white; fill: Theme.glass }
        // The bounty keeps its room while the notice hides it, so that the bar stays still. A guided hunt hides the
        // buttons at the right and puts its skip button there, so the bounty leaves it the room.
        Item {
            Layout.fillWidth: true
            Layout.rightMargin: arToggle.visible || exitButton.visible ? 0 : 176
            implicitHeight: 72
        // Without its text (a store's monster has no bounty) the pill closes round its chip.
        Rectangle {
            objectName: "ChipBG_Img"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: lpCount.visible ? parent.width : height
            radius: 36
            color: Theme.glass
            RowLayout {
                anchors { fill: parent; leftMargin: 10; rightMargin: lpCount.visible ? 24 : 10 }
                spacing: 12
                Picture {
                    objectName: "ChipIcon_Img"
                    Layout.preferredWidth: 52; Layout.preferredHeight: 52
                    source: "art/coins/tp"
                }
                Label {
                    id: lpCount
                    objectName: "LP_Count"
                    Layout.fillWidth: true
                    lines: 1
                    size: Theme.secondarySize
                    bold: true
                    color: Theme.points
                }
            }
        }
        }
        AROnOffToggle { id: arToggle }
        IconButton { id: exitButton; objectName: "GameBack_Button"; icon: "close"; ink: Theme.white; fill: Theme.glass }
    }
    Rectangle {
        anchors { right: parent.right; top: top.bottom; margins: Theme.gap }
        width: balance.implicitWidth + 88
        height: 56
        radius: 28
        color: Theme.glass
        Picture {
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            width: 36; height: 36
            source: "art/coins/lp"
        }
        Label {
            id: balance
            objectName: "Earn_leafletCnt"
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            size: Theme.captionSize
            bold: true
            color: Theme.white
        }
    }

    // The search.
    Item {
        objectName: "FindingMonsterPanel"
        anchors.fill: parent

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            height: 180
            radius: Theme.cardRadius
            color: Theme.glass
            RowLayout {
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gap
                Pibbo { pose: "search"; size: 140 }
                Label {
                    objectName: "Tip_Text"
                    Layout.fillWidth: true
                    color: Theme.white
                    size: Theme.bodySize
                    bold: true
                }
            }
        }
    }

    // The battle.
    Item {
        objectName: "GameBGPanel"
        anchors.fill: parent
        visible: false

        ColumnLayout {
            id: versusColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 200; margins: Theme.margin }
            spacing: Theme.gap
            Rectangle {
                objectName: "BattleVersusBG"
                Layout.fillWidth: true
                implicitHeight: 150
                radius: Theme.cardRadius
                color: Theme.glass
                ColumnLayout {
                    anchors { fill: parent; margins: 24 }
                    spacing: 12
                    Label {
                        objectName: "MonsterName_Text"
                        Layout.fillWidth: true
                        lines: 1
                        color: Theme.white
                        bold: true
                        size: Theme.bodySize
                    }
                    // The health reads on its own bar.
                    ProgressBar {
                        objectName: "HP_Slider"
                        Layout.fillWidth: true
                        implicitHeight: 40
                        dark: true
                        tone: Theme.danger
                        maxValue: 1; value: 1
                        Label {
                            objectName: "HP_Text"
                            anchors.centerIn: parent
                            color: Theme.white
                            size: Theme.captionSize
                            bold: true
                        }
                    }
                }
                Item { objectName: "HealthTutorialGuideLine"; anchors.fill: parent }
            }
            // The clock's row, which the first hunt's guide lights whole: a point at its end lit nothing of the clock.
            Item {
                Layout.fillWidth: true
                implicitHeight: timerRow.implicitHeight
                RowLayout {
                    id: timerRow
                    anchors.fill: parent
                    spacing: Theme.gap
                    Icon { name: "timer"; color: Theme.points; size: 44 }
                    ProgressBar {
                        objectName: "Timer_Slider"
                        Layout.fillWidth: true
                        implicitHeight: 20
                        dark: true
                        tone: Theme.points
                        maxValue: 1; value: 1
                    }
                    Label {
                        objectName: "Timer_Text"
                        Layout.preferredWidth: 72
                        horizontalAlignment: Text.AlignRight
                        color: Theme.white
                        size: Theme.titleSize
                        bold: true
                    }
                }
                Item { objectName: "TimeTutorialGuideLine"; anchors.fill: parent }
            }
        }
    }
    Item {
        objectName: "MarkerPositionPanel"
        anchors.fill: parent
        Repeater {
            model: [[-180, 120], [170, 80], [-120, 380], [150, 420], [0, 250], [0, -40]]
            // A marker's place is its middle; the size is what the boss guide's holes show of it.
            Item {
                objectName: "RandomMarkerPos"
                x: parent.width / 2 + modelData[0] - width / 2
                y: parent.height / 2 + modelData[1] - height / 2
                width: 160
                height: 160
            }
        }
    }
    // Where a boss's counter attack puts out its rings: at its two hands, as it stands in the battle. Each place is
    // named, so that it is an object the guide can find, and ring-sized, so that its hole shows the whole ring.
    Item {
        objectName: "CounterAttackTutorialPanel"
        anchors.fill: parent
        Repeater {
            model: [[-310, 64], [310, 64]]
            Item {
                objectName: "CounterAttackPos"
                x: parent.width / 2 + modelData[0] - width / 2
                y: parent.height / 2 + modelData[1] - height / 2
                width: 200
                height: 200
            }
        }
    }

    // Before the battle: the reward, then the countdown.
    Rectangle {
        objectName: "NoticePanel"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        height: 420
        radius: Theme.cardRadius
        color: Theme.darkCard
        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap
            // Says what the figure below is for: the points alone, a bare number, told the player nothing of a reward.
            Label {
                Layout.fillWidth: true
                centered: true
                text: "몬스터를 잡으면 보상을 받아요!"
                color: Theme.white
                bold: true
                size: Theme.bodySize
            }
            Item {
                objectName: "LpRewardPanel"
                Layout.fillWidth: true
                Layout.fillHeight: true
                RowLayout {
                    anchors.centerIn: parent
                    spacing: Theme.gap
                    Picture { Layout.preferredWidth: 120; Layout.preferredHeight: 120; source: "art/coins/tp" }
                    Label { objectName: "LP_Text"; color: Theme.points; bold: true; size: Theme.heroSize }
                }
            }
            Item {
                objectName: "CouponRewardPanel"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: false
                Picture {
                    objectName: "Coupon_Img"
                    anchors.centerIn: parent
                    width: 360; height: 220
                    radius: 24
                    placeholder: "art/items/coupon"
                }
            }
        }
    }
    Rectangle {
        objectName: "Countdown_Img"
        anchors.centerIn: parent
        width: 280; height: 280; radius: 140
        visible: false
        color: Theme.alpha(Theme.brand, 0.85)
        border { color: Theme.white; width: 8 }
        Label {
            objectName: "Countdown_Text"
            anchors.centerIn: parent
            color: Theme.white
            bold: true
            size: 120  // the countdown's figures fill their disc
        }
    }
    Label {
        objectName: "CounterAttackTest"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 520 }
        color: Theme.danger
        bold: true
        size: Theme.heroSize
        Outline { color: Theme.white }
    }
    Item {
        objectName: "GradeObjGroup"
        anchors.centerIn: parent
        width: 1; height: 1
    }
}
