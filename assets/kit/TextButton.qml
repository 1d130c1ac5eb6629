import kit

// Only words: a link, or a minor way out.
BaseButton {
    property bool neutral: false

    small: true
    padding: Theme.gap
    bold: !neutral
    fill: Theme.clear
    disabledFill: Theme.clear
    ink: neutral ? (dark ? Theme.darkSoftInk : Theme.softInk) : (dark ? Theme.brandLight : Theme.brand)
}
