import QtQuick
import QtQuick.Layouts
import kit

// The daily monsters: the mileage and its charges above, the four monsters that it unlocks below.
Page {
    script: "UIMileagePopUp"
    title: "일일 몬스터"
    footer: PrimaryButton { objectName: "Charge_Btn"; text: "마일리지 충전"; icon: "bolt" }

    Scroll {
        objectName: "Body"
        anchors.fill: parent
        padding: Theme.margin
        paddingStart: 0
        spacing: Theme.gap

        Card {
            RowLayout {
                spacing: Theme.gap
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    SubLabel { text: "나의 마일리지" }
                    Figure { objectName: "CurMileage_Text"; color: Theme.brand }
                }
                Picture { Layout.preferredWidth: 120; Layout.preferredHeight: 120; source: "art/pins/mileage_monster" }
            }
            Label { objectName: "RemainingMileagePoint_Text"; Layout.fillWidth: true; size: Theme.secondarySize }
            Divider {}
            RowLayout {
                spacing: Theme.gap
                SubLabel { text: "오늘 충전"; Layout.fillWidth: true }
                Label { objectName: "NumberOfCharges_Text"; bold: true }
            }
            RowLayout {
                spacing: Theme.gap
                SubLabel { text: "1회 충전 가격"; Layout.fillWidth: true }
                Label { objectName: "RequiredFPPoint_Text"; bold: true; color: Theme.pointsDeep }
            }
            RowLayout {
                spacing: Theme.gap
                Picture { Layout.preferredWidth: 40; Layout.preferredHeight: 40; source: "art/coins/tp" }
                SubLabel { text: "보유 포인트"; Layout.fillWidth: true }
                Label { objectName: "FPPoint_Text"; bold: true }
                IconButton { objectName: "TPPlus_Btn"; icon: "add_circle"; ink: Theme.pointsDeep }
            }
        }

        Repeater {
            model: 4
            Card {
                required property int index
                objectName: "LV_" + (index + 1)
                RowLayout {
                    spacing: Theme.gap
                    Picture { objectName: "Monster_Img"; Layout.preferredWidth: 128; Layout.preferredHeight: 128 }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Heading { objectName: "MonsterName_Text"; Layout.fillWidth: true; lines: 1 }
                        Caption { objectName: "RequiredScore_Text"; Layout.fillWidth: true }
                        Label { objectName: "Reward_Text"; Layout.fillWidth: true; soft: true; size: Theme.secondarySize; lines: 2 }
                    }
                    Item {
                        Layout.preferredWidth: 150
                        Layout.preferredHeight: 88
                        PrimaryButton { objectName: "Start_Btn"; anchors.fill: parent; small: true; text: "도전" }
                        Badge {
                            objectName: "Complete_Img"
                            anchors.centerIn: parent
                            text: "오늘 완료"
                            tone: Theme.good
                            visible: false
                        }
                    }
                }
                ProgressBar {
                    objectName: "LV_" + (index + 1) + "Slider"
                    Layout.fillWidth: true
                    implicitHeight: 36
                    tone: Theme.brand
                    maxValue: 1; value: 0
                    Caption {
                        objectName: "SliderScore_Text"
                        anchors.centerIn: parent
                        color: Theme.ink
                        bold: true
                    }
                }
            }
        }
        Note { objectName: "InitializationTimer_Text"; Layout.fillWidth: true; icon: "schedule"; tone: Theme.brand }
    }
}
