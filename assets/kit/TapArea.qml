import kit

// A button with no look of its own: put anything in it, or lay it over something.
Pressable {
    readonly property string widget: "Button"
    property string text

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
}
