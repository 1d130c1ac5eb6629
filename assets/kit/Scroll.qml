import QtQuick
import QtQuick.Layouts
import kit

// A column of content that scrolls up and down.
Scrolling {
    id: view

    readonly property string widget: "ScrollView"
    default property alias content: column.data
    readonly property Item childHost: column
    readonly property real wantedLength: column.implicitHeight + paddingStart + paddingEnd
    property real fixedLength: -1

    implicitWidth: column.implicitWidth + 2 * paddingSides
    implicitHeight: wantedLength
    contentLength: fixedLength >= 0 ? fixedLength : wantedLength
    spacing: Theme.gap

    ColumnLayout {
        id: column

        x: view.paddingSides
        y: view.paddingStart - view.position
        width: view.width - 2 * view.paddingSides
        spacing: view.spacing
    }
}
