import kit

// A number that matters: a balance, a score.
Label {
    size: Theme.figureSize
    bold: true
}
