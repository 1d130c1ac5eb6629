import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "SampleSlides"
    title: "미끄러져 들어오기"
    color: Theme.page
    footer: RowLayout {
        spacing: Theme.gap

        SecondaryButton { objectName: "FadeOut_Btn"; text: "배경 지우기"; Layout.fillWidth: true }
        PrimaryButton { objectName: "Replay_Btn"; text: "다시 보기"; icon: "replay"; Layout.fillWidth: true }
    }

    Picture {
        objectName: "Backdrop"
        script: "BGFadeTransition"
        anchors.fill: parent
        source: "art/scenes/town_party"
        fit: "cover"
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: 3 * Theme.gap

        // The column places the holders; each card slides to (0, 0), the middle of its holder.
        Item {
            objectName: "Coupon_Place"
            Layout.fillWidth: true
            implicitHeight: coupon.implicitHeight

            Card {
                id: coupon
                objectName: "Coupon_Card"
                width: parent.width
                script: "SlideMotion"
                raised: true

                RowLayout {
                    spacing: Theme.gap

                    IconTile { icon: "local_activity"; tone: Theme.points }
                    ColumnLayout {
                        spacing: 0
                        Layout.fillWidth: true

                        Heading { text: "새 쿠폰이 도착했어요"; lines: 1 }
                        SubLabel { text: "달빛커피 아메리카노 1잔"; lines: 1 }
                    }
                }
            }
        }
        Item {
            objectName: "Reward_Place"
            Layout.fillWidth: true
            implicitHeight: reward.implicitHeight

            Card {
                id: reward
                objectName: "Reward_Card"
                width: parent.width
                script: "ElasticSlideMotion"
                raised: true

                RowLayout {
                    spacing: Theme.gap

                    IconTile { icon: "redeem"; tone: Theme.brand }
                    ColumnLayout {
                        spacing: 0
                        Layout.fillWidth: true

                        Heading { text: "오늘의 보상 120 LP"; lines: 1 }
                        SubLabel { text: "스프링처럼 당겨져 와요"; lines: 1 }
                    }
                }
            }
        }
        Note { objectName: "Status_Txt"; Layout.fillWidth: true; icon: "info"; text: "움직이는 중" }
    }
}
