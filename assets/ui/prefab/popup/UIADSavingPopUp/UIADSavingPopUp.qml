import QtQuick
import kit

// The points that an offer has credited.
Dialog {
    script: "UIADSavingPopUp"
    art: "art/coins/tp"
    closable: true
    closeName: "Close_Btn"
    buttons: [
        PrimaryButton { objectName: "OK_Btn"; text: "확인" }
    ]

    Title { objectName: "LPSaving_Text"; centered: true }
    SubLabel { objectName: "Desc_Text"; horizontalAlignment: Text.AlignHCenter }
}
