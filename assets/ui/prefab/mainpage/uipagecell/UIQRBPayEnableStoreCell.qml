import QtQuick
import kit

// One store that takes the pay barcode: its logo; the one selected is outlined.
ToggleArea {
    script: "UIQRBPayEnableStoreCell"
    width: 184
    height: 184

    Rectangle {
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.card
        border { width: parent.isOn ? 4 : 2; color: parent.isOn ? Theme.brand : Theme.line }
    }
    Item {
        anchors.centerIn: parent
        width: 128
        height: 128

        Picture { objectName: "Store_RawImg"; anchors.fill: parent; fit: "contain"; radius: 24 }
        Spinner { objectName: "Loading_Obj"; anchors.centerIn: parent; size: 48 }
    }
}
