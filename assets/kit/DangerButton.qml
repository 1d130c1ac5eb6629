import kit

// Deletes, leaves or cannot be undone.
BaseButton {
    fill: Theme.danger
}
