import kit

// The title of a page or a dialog.
Label {
    size: Theme.titleSize
    bold: true
}
