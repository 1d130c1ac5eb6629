import QtQuick
import QtQuick.Layouts
import kit

Group {
    Group { objectName: "QVPushServiceManager"; script: "QVPushServiceManager" }
    // A developer may set another host choice here; nothing chooses the host by it.
    Group { objectName: "GlobalConfigEditor"; script: "GlobalConfigEditor"; property int forceConnectHostType: 0 }
    Canvas {
        objectName: "SplashSceneManager"
        script: "SplashSceneManager"

        Picture { anchors.fill: parent; source: "art/scenes/splash"; fit: "cover" }
        Column {
            objectName: "LogoRect"
            anchors { centerIn: parent; verticalCenterOffset: -330 }

            Picture { anchors.horizontalCenter: parent.horizontalCenter; source: "art/brand/logo" }
        }
        ColumnLayout {
            objectName: "LoadingInfoPanel"
            anchors { centerIn: parent; verticalCenterOffset: -100 }
            width: 400
            spacing: Theme.gap

            RowLayout {
                SubLabel { objectName: "TitleText"; Layout.fillWidth: true; lines: 1 }
                SubLabel { objectName: "PercentText"; bold: true; color: Theme.brand }
            }
        }
    }
    Group { objectName: "UIPopupManager"; script: "UIPopupManager" }
}
