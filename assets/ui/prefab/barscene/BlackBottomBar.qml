import kit

// The video page's bar, dark under the videos. Its record button is the page's own.
BottomBar {
    objectName: "BlackBottomBar"
    script: "BlackBottomBar"
    dark: true
    color: Theme.darkPage
    selectedInk: Theme.white
    selectedFill: Theme.alpha(Theme.white, 0.16)
    idleInk: Theme.darkSoftInk
    entries: [
        {name: "CollectPage", text: "수집", icon: "explore"},
        {name: "ErectPage", text: "섹터", icon: "grid_view"},
        {name: "SprinkledPage", text: "영상", icon: "smart_display"},
        {name: "ShopPage", text: "상점", icon: "storefront"}
    ]
}
