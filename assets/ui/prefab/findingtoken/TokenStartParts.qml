import QtQuick
import QtQuick.Layouts
import kit
import "../popup/UIMapPopUp"

// The foot of the two token start popups: the player's TP and batteries, and the community's guide.
ColumnLayout {
    Layout.fillWidth: true
    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gap
        SubLabel { Layout.fillWidth: true; text: "내 포인트와 배터리"; topPadding: 8 }
        TextButton { objectName: "URL_Btn"; text: "토큰 찾기 안내"; icon: "help_outline" }
    }
    RowLayout {
        spacing: Theme.gap
        Balance { objectName: "TPPlus_Btn"; art: "art/coins/tp"; textName: "LPPoint_Text" }
        Balance { objectName: "BatteryPlus_Btn"; art: "art/items/battery"; textName: "BatteryCount_Text" }
    }
}
