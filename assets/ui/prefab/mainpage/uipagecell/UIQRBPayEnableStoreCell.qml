import QtQuick
import QtQuick.Layouts
import kit

// One store that takes the pay barcode: its logo and name; the one selected is outlined.
ToggleArea {
    script: "UIQRBPayEnableStoreCell"
    width: 184
    height: 216

    Rectangle {
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.card
        border { width: parent.isOn ? 4 : 2; color: parent.isOn ? Theme.brand : Theme.line }
    }
    ColumnLayout {
        anchors { fill: parent; margins: 16 }
        spacing: 8

        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 128
            Layout.preferredHeight: 128

            Picture { objectName: "Store_RawImg"; anchors.fill: parent; fit: "contain"; radius: 24 }
            Spinner { objectName: "Loading_Obj"; anchors.centerIn: parent; size: 48 }
        }
        Label {
            objectName: "StoreName_Text"
            Layout.fillWidth: true
            size: Theme.secondarySize
            bold: true
            centered: true
            lines: 1
        }
    }
}
