import QtQuick
import QtQuick.Layouts
import kit

// The first main page: the member's header, the ticker, three tabs and their bodies.
Panel {
    id: page

    // The balance boxes: digits of the balance, and the zeros before them.
    property color enableTPColor: Theme.ink
    property color disableTPColor: Theme.line

    script: "UIHomePage"
    anchors.fill: parent
    color: Theme.page

    // Reaches above the screen, so that only its lower corners show round.
    Panel {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: -Theme.cardRadius }
        height: headerColumn.implicitHeight + Theme.cardRadius + Theme.gap + 8 + 28
        radius: Theme.cardRadius
        color: Theme.brand

        ColumnLayout {
            id: headerColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.cardRadius + Theme.gap + 8 }
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap

                TapArea {
                    objectName: "Profile_Btn"
                    Layout.fillWidth: true
                    implicitHeight: 104
                    radius: Theme.buttonRadius
                    color: pressed ? Theme.alpha(Theme.white, 0.12) : Theme.clear

                    RowLayout {
                        anchors.fill: parent
                        spacing: 20

                        Panel {
                            Layout.preferredWidth: 104
                            Layout.preferredHeight: 104
                            radius: 52
                            color: Theme.alpha(Theme.white, 0.35)

                            // With no picture (none yet, or one that failed) the kit's default portrait shows, not
                            // an empty circle.
                            Avatar { objectName: "Profile_Img"; script: "UrlPicture"; anchors.centerIn: parent; size: 96 }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            Title { objectName: "NickName_Text"; Layout.fillWidth: true; color: Theme.white; lines: 1 }
                            Caption { objectName: "Id_Text"; Layout.fillWidth: true; color: Theme.brandTint; lines: 1 }
                        }
                    }
                }
                TapArea {
                    objectName: "Level_Btn"
                    implicitWidth: 96
                    implicitHeight: 96
                    radius: 48
                    color: pressed ? Theme.alpha(Theme.white, 0.45) : Theme.alpha(Theme.white, 0.25)

                    Picture { objectName: "Level_Img"; anchors.centerIn: parent; width: 72; height: 72 }
                }
                TapArea {
                    objectName: "Staking_Btn"
                    implicitWidth: 96
                    implicitHeight: 96
                    radius: 48
                    color: pressed ? Theme.alpha(Theme.white, 0.45) : Theme.alpha(Theme.white, 0.25)

                    Picture { objectName: "Staking_Img"; anchors.centerIn: parent; width: 72; height: 72 }
                }
            }

            TapArea {
                objectName: "TpHistory_Btn"
                Layout.fillWidth: true
                implicitHeight: 104
                radius: Theme.buttonRadius
                color: pressed ? Theme.alpha(Theme.white, 0.3) : Theme.alpha(Theme.white, 0.18)

                RowLayout {
                    anchors { fill: parent; leftMargin: 20; rightMargin: 12 }
                    spacing: 8

                    Picture { Layout.preferredWidth: 56; Layout.preferredHeight: 56; source: "art/coins/tp" }
                    Label { Layout.fillWidth: true; text: "내 TP"; color: Theme.white; bold: true; lines: 1 }
                    RowLayout {
                        objectName: "TpCount_Group"
                        spacing: 6

                        HomeDigitBox { objectName: "Point_7_Back" }
                        HomeDigitBox { objectName: "Point_6_Back" }
                        HomeDigitBox { objectName: "Point_5_Back" }
                        HomeDigitBox { objectName: "Point_4_Back" }
                        HomeDigitBox { objectName: "Point_3_Back" }
                        HomeDigitBox { objectName: "Point_2_Back" }
                        HomeDigitBox { objectName: "Point_1_Back" }
                    }
                    Icon { name: "chevron_right"; size: 40; color: Theme.white }
                }
            }

            Panel {
                objectName: "CoinQuote"
                script: "UICoinQuoteComponent"
                Layout.fillWidth: true
                implicitHeight: 64

                TapArea {
                    id: quote
                    objectName: "CoinQuote_Btn"
                    anchors.fill: parent
                    radius: height / 2
                    color: pressed ? Theme.alpha(Theme.black, 0.22) : Theme.alpha(Theme.black, 0.12)

                    RowLayout {
                        objectName: "Parent"
                        anchors { fill: parent; leftMargin: 24; rightMargin: 16 }
                        spacing: 10

                        Icon { name: "show_chart"; size: 32; color: Theme.points }
                        Row {
                            Layout.fillWidth: true
                            spacing: 10

                            Label { objectName: "Title_Text"; size: Theme.secondarySize; color: Theme.white; bold: true; lines: 1 }
                            Label { objectName: "Value_Text"; size: Theme.secondarySize; color: Theme.white; lines: 1 }
                            Picture { objectName: "ValueMark_Img"; anchors.verticalCenter: parent.verticalCenter; width: 32; height: 32 }
                        }
                        Caption { text: "원화 시세"; color: Theme.brandTint }
                        Icon { name: "open_in_new"; size: 28; color: Theme.brandTint }
                    }
                }
            }
        }
    }

    Tabs {
        id: tabs
        objectName: "SubToggleGroup"
        anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: Theme.gap; leftMargin: Theme.margin; rightMargin: Theme.margin }
        segmented: true

        HomeSubTab { objectName: "Reward_Toggle"; text: "리워드" }
        HomeSubTab { objectName: "ElectronicWallet_Toggle"; text: "전자지갑" }
        HomeSubTab { objectName: "Video_Toggle"; text: "영상" }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap }

        HomeRewardTab { objectName: "Reward"; anchors.fill: parent }
        HomeWalletTab { objectName: "ElectronicWallet"; anchors.fill: parent; visible: false }
        HomeVideoTab { objectName: "Video"; anchors.fill: parent; visible: false }
    }
}
