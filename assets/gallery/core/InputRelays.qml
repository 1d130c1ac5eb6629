import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "SampleInputRelays DoubleTouchDetect"
    title: "손짓 알아듣기"
    color: Theme.card
    footer: PrimaryButton { objectName: "Replay_Btn"; text: "알림 다시 띄우기"; icon: "replay" }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: 2 * Theme.gap

        Heading { text: "눌러 보고, 두 번 누르고, 끌어 보세요" }
        Panel {
            objectName: "Pad"
            script: "UIEventReciever"
            blocksPointer: true
            Layout.fillWidth: true
            Layout.preferredHeight: 320
            radius: Theme.cardRadius
            color: Theme.brandTint

            Picture { objectName: "Pad_Pin"; anchors.centerIn: parent; width: 128; height: 160; source: "art/pins/token" }
        }
        InfoRow { objectName: "Heard_Txt"; label: "들은 것"; text: "-" }
        Note {
            objectName: "TwoFinger_Txt"
            Layout.fillWidth: true
            icon: "gesture"
            text: "두 손가락을 멀리 벌리고 한 손가락으로 두 번 톡톡 치면 디버그 창이 열려요. (마우스: 오른쪽 버튼을 누른 채 왼쪽 버튼 두 번)"
        }
        Divider {}
        Heading { text: "잠깐 보였다 사라지는 알림" }
        ColumnLayout {
            objectName: "Toasts"
            Layout.fillWidth: true
            spacing: Theme.gap
        }
    }
}
