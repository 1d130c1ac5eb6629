import kit

// Says that something is new.
Panel {
    implicitWidth: 16
    implicitHeight: 16
    radius: width / 2
    color: Theme.danger
}
