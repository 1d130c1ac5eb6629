import QtQuick
import QtQuick.Layouts
import kit

// The wallet's address, to deposit tokens to: copied, or shared.
Dialog {
    script: "UIWalletDepositPopUp"
    title: "입금 주소"
    art: "art/items/wallet"
    closable: true
    buttons: [
        SecondaryButton { objectName: "AddressExport_Btn"; Layout.fillWidth: true; text: "내보내기"; icon: "share" },
        PrimaryButton { objectName: "AddressCopy_Btn"; Layout.fillWidth: true; text: "주소 복사"; icon: "content_copy" }
    ]

    Panel {
        objectName: "AddressBack_Img"
        Layout.fillWidth: true
        implicitHeight: Math.max(Theme.touchSize + 16, address.implicitHeight + 32)
        radius: Theme.buttonRadius
        color: Theme.fill

        Label {
            id: address
            objectName: "Address_Text"
            anchors { left: parent.left; right: copy.left; verticalCenter: parent.verticalCenter; leftMargin: 24 }
            size: Theme.secondarySize
            bold: true
            wrapMode: Text.WrapAnywhere
        }
        IconButton { id: copy; objectName: "Copy_Btn"; anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 8 } icon: "content_copy" }
    }
}
