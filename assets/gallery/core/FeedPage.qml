import QtQuick
import QtQuick.Layouts
import kit

// One page of the snapping feed.
Panel {
    id: cell

    property string picture
    property string title
    property string detail
    property color tone: Theme.brandTint

    script: "SampleFeedCell"
    blocksPointer: true
    width: 656
    height: 1000
    radius: Theme.cardRadius
    color: tone

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Picture { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 360; Layout.preferredHeight: 360; source: cell.picture }
        Title { text: cell.title; centered: true; lines: 2 }
        SubLabel { text: cell.detail; centered: true; lines: 2 }
    }
}
