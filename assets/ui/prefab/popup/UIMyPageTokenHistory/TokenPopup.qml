import QtQuick
import QtQuick.Layouts
import kit

// A popup of the token section: the dimming, and a card with the count, the popup's own part and the history.
Item {
    id: popup

    property string script
    property string title
    default property alias content: own.data

    anchors.fill: parent

    Rectangle {
        objectName: "img_bg"
        property bool blocksPointer: true
        anchors.fill: parent
        color: Theme.black
        opacity: 0
    }
    Panel {
        objectName: "content"
        script: "QuarnoElasticScaleUGUI"
        property var aniXCurve: [[0, 1], [0.2, 1.06], [0.45, 0.97], [0.7, 1.01], [1, 1]]
        property var aniYCurve: [[0, 1], [0.2, 0.96], [0.45, 1.03], [0.7, 0.99], [1, 1]]
        anchors { fill: parent; margins: Theme.margin; topMargin: 120; bottomMargin: 120 }
        radius: 40
        color: Theme.page
        blocksPointer: true

        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap

            RowLayout {
                Title { Layout.fillWidth: true; text: popup.title }
                IconButton { objectName: "btn_exit"; icon: "close" }
            }
            Card {
                color: Theme.brandTint
                RowLayout {
                    Picture { Layout.preferredWidth: 64; Layout.preferredHeight: 64; source: "art/items/coin_pile" }
                    Label { Layout.fillWidth: true; text: "내 QRB"; soft: true }
                    Figure { objectName: "label_point" }
                }
            }
            ColumnLayout {
                id: own
                Layout.fillWidth: true
                spacing: Theme.gap
            }
            Heading { text: "QRB 내역" }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Item {
                    objectName: "list_history"
                    anchors.fill: parent
                    clip: true

                    property string script: "QuarnoViewListUGUI QuarnoViewListInitMotionUGUI"
                    property bool blocksPointer: true
                    property string listItemRef: "ui/prefab/popup/UIMyPageTokenHistory/UIMyPage_tokenHistoryListItem"
                    property int i_wNum: 1
                }
                EmptyState {
                    objectName: "obj_historyEmpty"
                    anchors.centerIn: parent
                    visible: false
                    text: "아직 QRB 내역이 없어요"
                }
            }
        }
    }
}
