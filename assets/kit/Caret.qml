import QtQuick
import kit

// A field's caret. It does not blink, so that a screen with a field in use is still a still screen.
Rectangle {
    width: 3
    color: Theme.isDark(parent) ? Theme.brandLight : Theme.brand
}
