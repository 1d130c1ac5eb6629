import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "SampleElasticMotions"
    title: "탄성 움직임"
    color: Theme.card
    footer: PrimaryButton { objectName: "Replay_Btn"; text: "다시 보기"; icon: "replay" }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: 3 * Theme.gap

        Heading { text: "한 번 통, 눌린 척 통, 계속 통통" }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4 * Theme.gap

            Panel {
                objectName: "Heart_Bounce"
                script: "QuarnoElasticScaleUGUI"
                blocksPointer: true
                property var aniXCurve: [[0, 1], [0.2, 1.32], [0.45, 0.86], [0.7, 1.08], [1, 1]]
                property var aniYCurve: [[0, 1], [0.2, 0.8], [0.45, 1.18], [0.7, 0.95], [1, 1]]
                Layout.preferredWidth: 176
                Layout.preferredHeight: 176
                radius: 88
                color: Theme.dangerTint

                Picture { anchors.centerIn: parent; width: 120; height: 120; source: "art/items/heart" }
            }
            Picture {
                objectName: "Star_Bounce"
                property string script: "QuarnoElasticScale"
                property real f_oneCycleTime: 0.6
                property var aniXCurve: [[0, 1], [0.25, 0.7], [0.55, 1.25], [1, 1]]
                property var aniYCurve: [[0, 1], [0.25, 1.3], [0.55, 0.8], [1, 1]]
                Layout.preferredWidth: 160
                Layout.preferredHeight: 160
                source: "art/particles/star"
                tint: Theme.points
            }
            Panel {
                objectName: "Record_Bounce"
                script: "QuarnoElasticScaleUGUI"
                property real f_oneCycleTime: 0.5
                property real f_repeatDelayTime: 0.7
                property var aniXCurve: [[0, 1], [0.3, 1.15], [0.6, 0.95], [1, 1]]
                property var aniYCurve: [[0, 1], [0.3, 1.15], [0.6, 0.95], [1, 1]]
                Layout.preferredWidth: 176
                Layout.preferredHeight: 176
                radius: 88
                color: Theme.danger

                Rectangle { anchors.centerIn: parent; width: 72; height: 72; radius: 36; color: Theme.white }
            }
        }
        Heading { text: "튕기며 도착" }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 240

            Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 8; radius: 4; color: Theme.line }
            Picture {
                objectName: "Runner"
                script: "QuarnoElasticMove"
                property real f_oneCycleTime: 1.2
                property real f_repeatDelayTime: 0.4
                property var aniXCurve: [[0, 0], [0.55, 1.12], [0.75, 0.96], [1, 1]]
                property var aniYCurve: [[0, 0], [0.3, 0.9, 0, 0], [0.55, 0], [0.7, 0.25, 0, 0], [0.85, 0], [1, 0]]
                x: 0
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                width: 160
                height: 160
                source: "art/pibbo/happy"
            }
        }
        InfoRow { objectName: "Progress_Txt"; label: "진행" }
    }
}
