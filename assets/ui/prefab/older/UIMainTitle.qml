import QtQuick
import QtQuick.Layouts
import kit

// The page's title. Code sets aniState (1 while the intro plays) and state (2 once the intro is over).
Item {
    id: title
    property string script: "UIMainTitle"
    property int aniState: 0
    property int state: 0

    anchors.centerIn: parent
    width: 560
    height: 360

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.gap
        opacity: title.aniState === 1 ? 0.6 : 1
        Behavior on opacity { NumberAnimation { duration: 600 } }

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 400
            Layout.preferredHeight: 160
            source: "art/brand/logo_white"
            scale: title.state === 2 ? 1 : 0.94
            Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }
        }
        Label { Layout.alignment: Qt.AlignHCenter; text: "영상으로 나누는 우리 동네"; color: Theme.darkSoftInk; size: Theme.secondarySize }
    }
}
