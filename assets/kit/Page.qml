import QtQuick
import QtQuick.Layouts
import kit

// A full screen: a header, a free body, and a footer for the main buttons.
Popup {
    id: page

    default property alias content: body.data
    readonly property Item childHost: body
    property alias title: header.title
    property alias titleName: header.titleName
    property alias back: header.back
    property alias backName: header.backName
    property alias backIcon: header.backIcon
    property alias actions: header.actions
    property alias footer: footerColumn.data
    property color color: dark ? Theme.darkPage : Theme.page
    property alias headerColor: header.color

    Rectangle {
        anchors.fill: parent
        color: page.color
    }
    Item {
        id: body

        x: 40 * (1 - page.entrance)
        y: header.height
        width: parent.width
        height: (footerColumn.implicitHeight > 0 ? footerColumn.y - Theme.gap : parent.height - Theme.footInset) - y
        opacity: 0.3 + 0.7 * page.entrance
    }
    Header {
        id: header

        width: parent.width
    }
    ColumnLayout {
        id: footerColumn

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        anchors.bottomMargin: Theme.margin + Theme.footInset
        spacing: Theme.gap
    }
}
