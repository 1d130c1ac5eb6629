import QtQuick
import QtQuick.Layouts
import kit

// One offer: its picture, terms and reward, and the button that joins it or, once done, claims its points; the
// button's look follows the offer's status.
Item {
    id: cell
    property string script: "UIAppPangCell"
    property int status: 1

    width: 656
    height: 424

    Panel {
        anchors { fill: parent; bottomMargin: 16 }
        radius: Theme.cardRadius
        color: Theme.card

        ColumnLayout {
            anchors { fill: parent; margins: 24 }
            spacing: 12

            RowLayout {
                spacing: Theme.gap
                Item {
                    objectName: "ThumMask_Img"
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 120
                    Picture { objectName: "Thum_RawImg"; anchors.fill: parent; radius: 24; fit: "cover"; placeholder: "art/items/storefront" }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Label { objectName: "Title_Text"; bold: true; lines: 2; Layout.fillWidth: true }
                    Caption { objectName: "Day_Text"; lines: 1; Layout.fillWidth: true }
                    Caption { objectName: "Owner_Text"; lines: 1; Layout.fillWidth: true }
                }
                Panel {
                    objectName: "LP_Back"
                    Layout.preferredWidth: 136
                    Layout.preferredHeight: 64
                    radius: 32
                    color: Theme.pointsTint
                    Heading { objectName: "LPPoint_Text"; anchors.centerIn: parent; color: Theme.pointsDeep }
                }
            }
            Scroll {
                objectName: "Scroll_View"
                Layout.fillWidth: true
                Layout.fillHeight: true
                SubLabel { objectName: "Content" }
            }
            PrimaryButton {
                objectName: "Confirm_Btn"
                Layout.fillWidth: true
                small: true
                // A look for each status: 0; 1 and 2, which join; 3, which claims.
                fill: [Theme.info, Theme.brand, Theme.brand, Theme.good][cell.status]
            }
        }
    }
}
