import kit

// Names whose map it is. Every screen that shows a SlippyMap puts one in a corner.
Caption {
    script: "MapAttribution"
}
