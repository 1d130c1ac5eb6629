import QtQuick
import QtQuick.Layouts
import kit

// The options of an open drop-down, above every popup.
Sheet {
    sortingOrder: 900
    outsideName: "Outside_Btn"
    outsideColor: Theme.alpha(Theme.scrim, Theme.scrim.a * entrance)
    padding: 0

    Scroll {
        objectName: "Options"
        Layout.preferredHeight: Math.min(implicitHeight, 780)
        spacing: 0
    }
}
