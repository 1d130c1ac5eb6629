import QtQuick
import QtQuick.Layouts
import kit

// The phone's head-up notification, sliding down over whatever is showing.
Canvas {
    Card {
        objectName: "Toast"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap; topMargin: 24 }
        raised: true
        padding: 24

        RowLayout {
            spacing: Theme.gap

            Picture { source: "art/brand/app_icon"; radius: 16; Layout.preferredWidth: 72; Layout.preferredHeight: 72 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                RowLayout {
                    spacing: 8
                    Caption { text: "Trovi" }
                    Caption { text: "· 지금" }
                }
                Heading { objectName: "Title_Txt"; Layout.fillWidth: true; lines: 1 }
                Label { objectName: "Message_Txt"; Layout.fillWidth: true; lines: 2; soft: true; size: Theme.secondarySize }
            }
        }
    }
}
