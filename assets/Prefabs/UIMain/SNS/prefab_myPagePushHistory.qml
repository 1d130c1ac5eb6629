import QtQuick
import QtQuick.Layouts
import kit

// The member's notifications, under the count of unread ones.
Canvas {
    property string script: "UIMyPage_pushHistory"
    property real f_bgInitAlpha: 0.7
    property bool blocksPointer: true

    Rectangle { objectName: "img_bg"; anchors.fill: parent; color: Theme.black; opacity: 0 }
    Panel {
        objectName: "panel"
        anchors { fill: parent; margins: Theme.margin; topMargin: 120; bottomMargin: 120 }
        radius: Theme.cardRadius
        color: Theme.page
        blocksPointer: true

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Title { Layout.fillWidth: true; text: "알림 내역"; lines: 1 }
                IconButton {
                    objectName: "btn_exit"
                    script: "QuarnoElasticScaleUGUI"
                    icon: "close"
                    property var aniXCurve: [[0, 1], [0.2, 1.24], [0.45, 0.9], [0.7, 1.05], [1, 1]]
                    property var aniYCurve: [[0, 1], [0.2, 0.84], [0.45, 1.12], [0.7, 0.97], [1, 1]]
                }
            }
            Card {
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    SubLabel { Layout.fillWidth: true; text: "읽지 않은 알림"; lines: 1 }
                    Figure { objectName: "label_msgCnt"; text: "0"; color: Theme.brand }
                }
            }
            Item {
                objectName: "list_history"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                property string script: "QuarnoViewListUGUI QuarnoViewListInitMotionUGUI"
                property bool blocksPointer: true
                property string listItemRef: "Prefabs/UIMain/SNS/prefab_myPagePushHistoryItem"
                property int i_wNum: 1
                property int i_ySpacing: 8
            }
        }
    }
}
