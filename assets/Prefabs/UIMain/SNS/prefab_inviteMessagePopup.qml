import QtQuick
import QtQuick.Layouts
import kit

// Asks whether to send the contact an invitation with a gift of points.
Dialog {
    id: dialog

    script: "UIInviteMessasgePopup"
    title: "복돈 보내기"
    art: "art/items/gift"
    closable: true
    closeName: "btn_back"
    visibleCommonBG: false
    buttons: [
        SecondaryButton { objectName: "btn_cancel"; text: "취소"; neutral: true },
        PrimaryButton { objectName: "btn_ok"; text: "보내기" }
    ]

    // The page stays visible behind, dimmed: this page is not one of the popup manager's.
    Rectangle {
        objectName: "img_blackBG"
        parent: dialog
        anchors.fill: parent
        z: -1
        color: Theme.scrim
        opacity: 0
    }
    ColumnLayout {
        objectName: "tran_containContent"
        Layout.fillWidth: true
        spacing: 4

        Title { objectName: "label_targetNick"; Layout.fillWidth: true; centered: true; lines: 2 }
        Label { objectName: "label_content"; Layout.fillWidth: true; centered: true; text: "님에게 복돈을 보내시겠습니까?" }
    }
}
