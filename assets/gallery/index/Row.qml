import QtQuick
import kit

ListRow {
    property string entry
    readonly property string folder: entry.split("/")[0]

    height: 120
    icon: folder === "kit" ? "widgets" : "smartphone"
    tone: folder === "kit" ? Theme.brand : Theme.good
    text: entry.slice(folder.length + 1)
    value: folder
    divider: true
}
