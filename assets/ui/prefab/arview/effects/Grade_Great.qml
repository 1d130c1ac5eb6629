import QtQuick
import kit

// The call-out of a tap graded GREAT!: it pops up and fades.
GradeCallOut {
    text: "GREAT!"
    color: Theme.brand
}
