import kit

// A canvas over the map to hold one page of the bar-based main scene, as that scene's own does.
Group {
    Canvas { objectName: "PageParent"; sortingOrder: 1 }
}
