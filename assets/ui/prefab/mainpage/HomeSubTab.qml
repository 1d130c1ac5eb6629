import QtQuick
import kit

// One of the home page's three tabs. Its colour script colours its label by whether it is on, as the kit's tab would.
Tab {
    property color activeColor: Theme.ink
    property color disableColor: Theme.softInk

    script: "UIToggleTextColorChange"
    labelName: "Label"
}
