import QtQuick
import kit

// One line of an open drop-down.
ListRow {
    id: option

    property bool chosen: false

    chevron: false
    bold: chosen
    ink: chosen ? (dark ? Theme.brandLight : Theme.brand) : (dark ? Theme.darkInk : Theme.ink)

    Icon {
        visible: option.chosen
        name: "check"
        color: option.ink
    }
}
