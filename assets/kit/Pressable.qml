import kit

// What every control that a finger works has. Its widget drives `pressed`.
Panel {
    property bool pressed: false
    property bool interactable: true

    blocksPointer: true
}
