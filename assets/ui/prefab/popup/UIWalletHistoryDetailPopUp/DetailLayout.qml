import QtQuick
import QtQuick.Layouts
import kit

// The layout of one kind of movement: its lines, and a button that closes the detail.
ColumnLayout {
    default property alias boxes: group.data
    property bool closable: true

    Layout.fillWidth: true
    spacing: Theme.gap

    ColumnLayout {
        id: group
        objectName: "InputField_Group"
        Layout.fillWidth: true
        spacing: 12
    }
    PrimaryButton { objectName: "Close_Btn"; text: "확인"; visible: parent.closable }
}
