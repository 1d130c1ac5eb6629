import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "SampleEffects"
    title: "꾸밈 효과"
    color: Theme.card
    footer: PrimaryButton { objectName: "Replay_Btn"; text: "그러데이션 옮기기"; icon: "gradient" }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: 2 * Theme.gap

        Heading { text: "글자 그러데이션" }
        GradientLabel {
            objectName: "Sideways_Txt"
            script: "UITextGradient"
            property var gradient: [[0, Theme.brand], [0.5, Theme.danger], [1, Theme.points]]
            text: "오늘도 동네 한 바퀴!"
            size: Theme.heroSize
            bold: true
            ink: Theme.white
        }
        GradientLabel {
            objectName: "Upwards_Txt"
            script: "UITextGradient"
            property string gradientType: "Vertical"
            property string blendMode: "Override"
            property var gradient: [[0, Theme.good], [1, Theme.brand]]
            text: "보물 찾기\n이벤트\n진행 중"
            size: Theme.titleSize
            bold: true
        }
        Divider {}
        Heading { text: "돌아가는 것들" }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 5 * Theme.gap

            ColumnLayout {
                spacing: Theme.gap
                Icon { objectName: "Waiting_Icon"; script: "UIProgressAutoRotate"; name: "autorenew"; size: 96; color: Theme.brand; Layout.alignment: Qt.AlignHCenter }
                Caption { text: "한 칸씩"; Layout.alignment: Qt.AlignHCenter }
            }
            ColumnLayout {
                spacing: Theme.gap
                Item {
                    property string script: "UIRotate"
                    property string progressTransform: "Sync_Icon"
                    implicitWidth: 96
                    implicitHeight: 96
                    Layout.alignment: Qt.AlignHCenter
                    Icon { objectName: "Sync_Icon"; name: "sync"; size: 96; color: Theme.good; anchors.centerIn: parent }
                }
                Caption { text: "빠르게"; Layout.alignment: Qt.AlignHCenter }
            }
            ColumnLayout {
                spacing: Theme.gap
                Picture { objectName: "Star_Pic"; script: "AudoSelfRotate"; property real f_rotateAng: 45; source: "art/particles/star"; tint: Theme.points; Layout.preferredWidth: 96; Layout.preferredHeight: 96; Layout.alignment: Qt.AlignHCenter }
                Caption { text: "천천히"; Layout.alignment: Qt.AlignHCenter }
            }
            ColumnLayout {
                spacing: Theme.gap
                Picture {
                    objectName: "Challenge_Gif"
                    script: "AnimationGif"
                    property var a_aniSpriate: ["art/pibbo/idle", "art/pibbo/wave", "art/pibbo/happy"]
                    property real f_endframeInterval: 1
                    Layout.preferredWidth: 96
                    Layout.preferredHeight: 96
                    Layout.alignment: Qt.AlignHCenter
                }
                Caption { text: "그림 넘기기"; Layout.alignment: Qt.AlignHCenter }
            }
        }
    }
}
