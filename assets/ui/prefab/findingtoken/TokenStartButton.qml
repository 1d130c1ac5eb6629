import QtQuick
import kit

// "토큰 찾기" with the batteries that one game takes.
PrimaryButton {
    objectName: "Start_Btn"

    Row {
        anchors.centerIn: parent
        spacing: 12
        Heading { text: "토큰 찾기"; color: Theme.white }
        Picture { anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; source: "art/items/battery" }
        Heading { objectName: "UsingBattery_Text"; color: Theme.white }
    }
}
