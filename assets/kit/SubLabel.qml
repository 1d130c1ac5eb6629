import kit

// Secondary text.
Label {
    size: Theme.secondarySize
    soft: true
}
