import kit

// Another thing to do, in the brand's tint; `neutral` makes it grey, for cancelling.
BaseButton {
    property bool neutral: false

    fill: dark ? Theme.darkFill : neutral ? Theme.fill : Theme.brandTint
    ink: dark ? Theme.darkInk : neutral ? Theme.softInk : Theme.brand
}
