import kit

// One of several, in a RadioGroup.
MarkedToggle {
    round: true
}
