import QtQuick
import kit

// Nothing but a blank page that can show popups. The gallery and tests stand on it.
Group {
    Canvas {
        objectName: "Backdrop"
        sortingOrder: -100

        Rectangle { anchors.fill: parent; color: Theme.page }
    }
    Group { objectName: "UIPopupManager"; script: "UIPopupManager" }
}
