import QtQuick
import kit

// Holds the place of a page that does not exist yet.
Panel {
    id: page

    property string feature
    property string title
    property string art

    script: "UnbuiltPage"
    anchors.fill: parent

    Header { width: parent.width; title: page.title; back: false }
    EmptyState { anchors.centerIn: parent; art: page.art; text: "곧 만나요"; detail: "열심히 준비하고 있어요." }
}
