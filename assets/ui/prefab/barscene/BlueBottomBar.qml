import kit

// The main menu: the four pages and the wallet.
BottomBar {
    objectName: "BlueBottomBar"
    script: "BlueBottomBar"
    entries: [
        {name: "CollectPage", text: "수집", icon: "explore"},
        {name: "ErectPage", text: "섹터", icon: "grid_view"},
        {name: "SprinkledPage", text: "영상", icon: "smart_display"},
        {name: "WalletPage", text: "지갑", icon: "account_balance_wallet"},
        {name: "ShopPage", text: "상점", icon: "storefront"}
    ]
}
