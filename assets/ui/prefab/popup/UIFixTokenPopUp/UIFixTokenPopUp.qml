import QtQuick
import QtQuick.Layouts
import kit
import "../../findingtoken"

// A token spot: the tokens that can still be found there, as of now.
Sheet {
    script: "UIFixTokenPopUp"
    title: "토큰 찾기"
    closeName: "Back_Btn"
    buttons: TokenStartButton {}

    Card {
        color: Theme.brandTint
        radius: Theme.buttonRadius
        padding: 24
        RowLayout {
            spacing: Theme.gap
            Pibbo { pose: "point"; size: 140 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Heading { text: "여기서 찾을 수 있는 토큰" }
                Label { objectName: "Gain_Text"; Layout.fillWidth: true; color: Theme.brand; bold: true }
            }
        }
    }
    RecycleList {
        objectName: "Token_List"
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.preferredHeight: fitLength
        scrollable: false
        spacing: 8
        emptyArt: "wallet"
        emptyText: "남은 토큰이 없어요"
    }
    Caption { objectName: "AsOfNow_Text"; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight }
    TokenStartParts {}
}
