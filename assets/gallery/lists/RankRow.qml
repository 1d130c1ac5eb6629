import QtQuick
import QtQuick.Layouts
import kit

Panel {
    id: row

    property string rank
    property string portrait
    property string nickname
    property string town
    property string points
    property bool mine: false
    readonly property bool medal: ["1", "2", "3"].includes(rank)

    height: 128
    color: mine ? Theme.brandTint : Theme.clear

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.margin }
        spacing: Theme.gap

        SubLabel {
            Layout.preferredWidth: 112
            text: row.medal ? "" : row.rank
            bold: true
            centered: true
            lines: 1

            Picture { anchors.centerIn: parent; width: 64; height: 64; source: row.medal ? "art/items/medal_" + row.rank : "" }
        }
        Avatar { size: 88; source: row.portrait }
        ColumnLayout {
            spacing: 0

            Heading { text: row.nickname; lines: 1 }
            Caption { text: row.town; lines: 1 }
        }
        Heading { text: row.points; color: Theme.brand; lines: 1 }
    }
    Divider { anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 144 } }
}
