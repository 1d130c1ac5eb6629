import QtQuick
import QtQuick.Layouts
import kit

Group {
    Canvas {
        objectName: "SplashSceneManager"
        script: "SplashSceneManager"

        Picture { anchors.fill: parent; source: "art/scenes/splash"; fit: "cover" }
        Column {
            objectName: "LogoRect"
            anchors { centerIn: parent; verticalCenterOffset: -180 }

            Picture { anchors.horizontalCenter: parent.horizontalCenter; source: "art/brand/logo_white" }
            Label { text: "걸을수록 쌓이는 우리 동네 보물"; color: Theme.white }
        }
        Card {
            objectName: "LoadingInfoPanel"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 48 }
            width: 656
            raised: true

            RowLayout {
                SubLabel { objectName: "TitleText"; Layout.fillWidth: true; lines: 1 }
                SubLabel { objectName: "PercentText"; bold: true; color: Theme.brand }
            }
            ProgressBar { objectName: "LoadingSlider" }
        }
    }
    Group { objectName: "UIPopupManager"; script: "UIPopupManager" }
}
