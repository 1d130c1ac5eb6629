import kit

// The title of a card or a section.
Label {
    bold: true
}
