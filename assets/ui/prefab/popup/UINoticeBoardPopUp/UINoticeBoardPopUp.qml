import QtQuick
import QtQuick.Layouts
import kit

Page {
    script: "UINoticeBoardPopUp"
    title: "공지"

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.gap }
        spacing: Theme.gap * 2

        // The ticker: its first text is the line that moves.
        Rectangle {
            objectName: "UINoticeController"
            property string script: "UINoticeController UIAlphaFadeIn"
            property real fadeSeconds: 0.5

            Layout.fillWidth: true
            implicitHeight: 80
            radius: 40
            color: Theme.brand
            clip: true

            Label {
                objectName: "Notice_Text"
                anchors.centerIn: parent
                wrapMode: Text.NoWrap
                color: Theme.white
                bold: true
                size: Theme.secondarySize
            }
        }
        Card {
            RowLayout {
                spacing: Theme.gap

                Pibbo { pose: "point"; size: 160 }
                Heading { Layout.fillWidth: true; text: "오늘의 트로비 소식" }
            }
            Item {
                objectName: "UIMainRollingMsg"
                property string script: "UIMainRollingMsg"
                // The highlight that "#colorCode" in a line stands for: the points colour.
                property string activeMsgCntColor: "#FFFFB020"  // a markup colour text, as the server's lines expect

                Layout.fillWidth: true
                implicitHeight: 112

                Rectangle {
                    objectName: "Msg_BG"
                    anchors.fill: parent
                    radius: Theme.buttonRadius
                    color: Theme.brandTint
                }
                Label {
                    objectName: "Msg_Text"
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
                    centered: true
                    bold: true
                    color: Theme.brandDeep
                    lines: 2
                }
            }
        }
    }
}
