import QtQuick
import QtQuick.Layouts
import kit

// A store event's products: the period, a row of product icons, the chosen product's picture and what it pays, the
// player's points and batteries, and the start of the camera hunt.
Page {
    script: "UIStoreTokenPopUp"
    title: "상품 찾기 이벤트"
    backName: "Close_Btn"
    footer: PrimaryButton {
        objectName: "Start_Btn"
        text: "카메라로 찾기"
        icon: "photo_camera"
        Caption {
            objectName: "BatteryUsage_Text"
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            color: Theme.white
        }
    }

    Scroll {
        objectName: "Body"
        anchors.fill: parent
        padding: Theme.margin
        paddingStart: 0
        spacing: Theme.gap

        Note { objectName: "Date_Text"; icon: "event"; tone: Theme.brand }
        Heading { text: "상품을 골라 주세요" }
        RecycleList {
            id: productList
            objectName: "Product_List"
            Layout.fillHeight: false
            // A strip of icons, or the whole empty look when the store has no product.
            Layout.preferredHeight: productList.contentLength > 0 ? 184 : Math.max(184, productList.fitLength)
            horizontal: true
            spacing: Theme.gap
            emptyArt: "search"
            emptyText: "이 매장의 상품이 아직 없어요"
        }
        Card {
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 400
                Rectangle { anchors.fill: parent; radius: Theme.cardRadius; color: Theme.page }
                Picture { objectName: "SelectedProduct_Img"; anchors.fill: parent; anchors.margins: Theme.gap; fit: "contain"; radius: Theme.cardRadius }
                Label { objectName: "SelectNotice_Text"; anchors.centerIn: parent; soft: true; text: "상품을 골라 주세요" }
            }
            Label { objectName: "ProductName_Text"; Layout.fillWidth: true; bold: true; lines: 2 }
            RowLayout {
                spacing: Theme.gap
                Label { objectName: "TokenName_Text"; Layout.fillWidth: true; size: Theme.secondarySize; lines: 1 }
                Label { objectName: "RemainingToken_Text"; size: Theme.secondarySize; color: Theme.pointsDeep; bold: true }
            }
        }
        Card {
            RowLayout {
                spacing: Theme.gap
                Picture { Layout.preferredWidth: 44; Layout.preferredHeight: 44; source: "art/coins/tp" }
                SubLabel { text: "보유 포인트"; Layout.fillWidth: true }
                Label { objectName: "LPPoint_Text"; bold: true }
                IconButton { objectName: "LPPlus_Btn"; icon: "add_circle"; ink: Theme.pointsDeep }
            }
            Divider {}
            RowLayout {
                spacing: Theme.gap
                Picture { Layout.preferredWidth: 44; Layout.preferredHeight: 44; source: "art/items/battery" }
                SubLabel { text: "보유 배터리"; Layout.fillWidth: true }
                Label { objectName: "BatteryCount_Text"; bold: true }
                IconButton { objectName: "BatteryPlus_Btn"; icon: "add_circle"; ink: Theme.goodDeep }
            }
        }
    }
}
