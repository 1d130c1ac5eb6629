import kit

// Small print: a date, a hint below a field.
Label {
    size: Theme.captionSize
    soft: true
}
