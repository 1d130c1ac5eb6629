import QtQuick
import QtQuick.Layouts
import kit

// A full screen of the staking popups: its own header with a close button, a scrolling body and a footer.
Panel {
    id: screen

    default property alias content: body.content
    property alias footer: footerColumn.data
    property alias title: header.title
    // What a wizard's step asks, above its content.
    property alias question: question.text

    anchors.fill: parent
    color: Theme.page
    blocksPointer: true

    Header {
        id: header

        width: parent.width
        title: "스테이킹"
        backName: "Close_Btn"
        backIcon: "close"
    }
    Scroll {
        id: body

        anchors { top: header.bottom; left: parent.left; right: parent.right; bottom: footerColumn.top; bottomMargin: Theme.gap }
        padding: Theme.margin
        spacing: Theme.gap

        Label { id: question; visible: text !== ""; size: Theme.figureSize; bold: true }
    }
    ColumnLayout {
        id: footerColumn

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        anchors.bottomMargin: Theme.margin + Theme.footInset
        spacing: Theme.gap
    }
}
