import QtQuick
import QtQuick.Layouts
import kit

// The older splash screen: it waits for the expansion file, then shows the loading picture.
Canvas {
    script: "DownloadObb SplashCTL"
    sortingOrder: 5

    Rectangle { anchors.fill: parent; color: Theme.brand }
    Picture {
        objectName: "img_loading"
        anchors.fill: parent
        fit: "cover"
        tint: Theme.clear
    }
    ColumnLayout {
        objectName: "ParentPannel"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 120 }
        spacing: Theme.gap

        // On a light disc, since the mascot is much the colour of the page.
        Panel {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 280
            implicitHeight: 280
            radius: 140
            color: Theme.brandTint

            Pibbo { anchors.centerIn: parent; pose: "search"; size: 240 }
        }
        Card {
            // The status line speaks only when there is something to say; a blank one leaves no gap.
            Heading { id: status; objectName: "ProgressMessage"; Layout.fillWidth: true; centered: true; visible: text !== "" }
            Divider { visible: status.visible }
            Caption { objectName: "MainPath"; Layout.fillWidth: true; lines: 2 }
            Caption { objectName: "PatchPath"; Layout.fillWidth: true; lines: 2 }
            SecondaryButton { objectName: "PatchButton"; text: "추가 파일 받기"; icon: "download" }
        }
    }
}
