UnbuiltPage { feature: "UIShopPage"; title: "상점"; art: "list" }
