import kit

// Agrees to something, or picks any of several.
MarkedToggle {
    grouped: false
}
