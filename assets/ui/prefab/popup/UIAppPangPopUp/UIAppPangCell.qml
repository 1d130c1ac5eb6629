import QtQuick
import QtQuick.Layouts
import kit

// One offer: its picture, terms and reward, and the button that joins it or, once done, claims its points.
Item {
    id: cell
    property string script: "UIAppPangCell"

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
            TapArea {
                id: confirm
                objectName: "Confirm_Btn"
                Layout.fillWidth: true
                implicitHeight: Theme.touchSize

                // Its sprite, set by the code, follows the offer's status.
                Picture {
                    objectName: "ConfirmBack_Img"
                    anchors.centerIn: parent
                    width: parent.width
                    height: 68
                    source: "ui/atlas/uiapppangpopup/UIAppPangPopUp/list_btn_2"
                    fit: "stretch"
                    slice: 24
                    scale: confirm.pressed ? 0.97 : 1
                    opacity: confirm.pressed ? 0.85 : 1
                }
                Label {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 2 * Theme.gap)
                    text: confirm.text
                    size: Theme.secondarySize
                    color: Theme.white
                    bold: true
                    lines: 1
                }
            }
        }
    }
}
