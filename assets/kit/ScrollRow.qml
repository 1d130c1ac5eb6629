import QtQuick
import QtQuick.Layouts
import kit

// A row of content that scrolls sideways.
Scrolling {
    id: view

    readonly property string widget: "ScrollView"
    default property alias content: row.data
    readonly property Item childHost: row
    readonly property real wantedLength: row.implicitWidth + paddingStart + paddingEnd
    property real fixedLength: -1

    implicitWidth: wantedLength
    implicitHeight: row.implicitHeight + 2 * paddingSides
    horizontal: true
    contentLength: fixedLength >= 0 ? fixedLength : wantedLength
    spacing: Theme.gap

    RowLayout {
        id: row

        x: view.paddingStart - view.position
        y: view.paddingSides
        height: view.height - 2 * view.paddingSides
        spacing: view.spacing
    }
}
