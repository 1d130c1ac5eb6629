import QtQuick
import QtQuick.Layouts
import kit

// What is left of one token at the spot.
Card {
    script: "UIFixTokenPopUpCell"
    padding: 20

    RowLayout {
        spacing: Theme.gap
        Picture { source: "art/items/coin_pile"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
        Label { objectName: "TokenCount_Text"; Layout.fillWidth: true; bold: true; lines: 1 }
    }
}
