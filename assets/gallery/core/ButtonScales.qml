import QtQuick
import QtQuick.Layouts
import kit

Page {
    // A tile that scales, with its caption below it, out of the way.
    component Tile: Panel {
        property string picture
        property string caption

        Layout.preferredWidth: 192
        Layout.preferredHeight: 192
        radius: Theme.cardRadius

        Picture { anchors.centerIn: parent; width: 112; height: 112; source: parent.picture }
        Caption {
            anchors { top: parent.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            text: parent.caption
        }
    }

    script: "SampleButtonScales"
    title: "누르면 통통"
    color: Theme.card
    footer: PrimaryButton { objectName: "Replay_Btn"; text: "다시 보기"; icon: "replay" }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: 3 * Theme.gap

        Heading { text: "눌러 보세요" }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 2 * Theme.gap

            Tile {
                objectName: "Like_Tile"
                script: "QuarnoButtonScaleUGUI"
                blocksPointer: true
                color: Theme.dangerTint
                picture: "art/items/heart"
                caption: "누르면 흔들려요"
            }
            Tile {
                objectName: "Coupon_Tile"
                script: "QuarnoButtonScale"
                property real f_pressScale: 0.9
                property bool b_pressElastic: false
                color: Theme.pointsTint
                picture: "art/items/coupon"
                caption: "작아진 채 남아요"
            }
            Tile {
                objectName: "Coin_Tile"
                script: "QuarnoButtonScale"
                color: Theme.brandTint
                picture: "art/coins/lp"
                caption: "포인트가 닿을 때"
            }
        }
        Note { Layout.topMargin: 5 * Theme.gap; Layout.fillWidth: true; icon: "touch_app"; text: "하트는 손가락으로, 나머지 둘은 다시 보기로 움직여요." }
    }
}
