import QtQuick
import QtQuick.Layouts
import kit

// The code fades img_blindBG and ContentObjs in and out.
Popup {
    id: box

    script: "QuarnoMessageBox_new"
    sortingOrder: 100

    Rectangle { objectName: "img_blindBG"; anchors.fill: parent; color: Theme.alpha(Theme.darkPage, 0.8) }
    Item {
        objectName: "ContentObjs"
        anchors.fill: parent

        Card {
            id: card

            anchors.centerIn: parent
            width: 624
            padding: 40
            spacing: 20
            scale: 0.92 + 0.08 * box.entrance

            Title { objectName: "label_title"; topPadding: 8; leftPadding: 48; rightPadding: 48; centered: true; lines: 2 }
            Label { objectName: "label_content"; centered: true; lines: 22 }
            RowLayout {
                Layout.topMargin: Theme.gap
                spacing: Theme.gap

                SecondaryButton { objectName: "btn_cancel"; neutral: true }
                PrimaryButton { objectName: "btn_ok" }
            }
        }
        IconButton {
            objectName: "btn_exit"
            anchors { top: card.top; right: card.right; margins: 12 }
            icon: "close"
            ink: Theme.softInk
        }
    }
}
