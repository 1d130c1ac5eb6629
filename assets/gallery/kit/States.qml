import QtQuick
import QtQuick.Layouts
import kit

KitPage {
    title: "피보와 빈 화면"

    Card {
        GridLayout {
            Layout.alignment: Qt.AlignHCenter
            columns: 4

            Repeater {
                model: ["idle", "wave", "happy", "sad", "think", "sleep", "point", "search"]

                Pibbo {
                    required property string modelData

                    pose: modelData
                    size: 140
                }
            }
        }
    }
    EmptyState {
        Layout.topMargin: Theme.margin
        art: "coupon"
        text: "아직 쿠폰이 없어요"
        detail: "모은 포인트로 첫 쿠폰을 받아 보세요."

        SecondaryButton { objectName: "Shop_Btn"; Layout.alignment: Qt.AlignHCenter; text: "상점 가기"; small: true }
    }
    Spinner { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 64 }
}
