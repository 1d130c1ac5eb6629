import QtQuick
import kit

// The first row of the shop's list: it holds the page's category panel while that row is in view.
Item {
    property string script: "UIShopCategoryPanelRow"
    width: 1080
    height: 604
}
