import kit

// The one thing that a screen wants done.
BaseButton {}
