import QtQuick
import kit

// The call-out of a tap graded PERFECT!: it pops up and fades.
GradeCallOut {
    text: "PERFECT!"
    color: Theme.points
}
