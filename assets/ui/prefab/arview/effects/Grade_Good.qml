import QtQuick
import kit

// The call-out of a tap graded GOOD: it pops up and fades.
GradeCallOut {
    text: "GOOD"
    color: Theme.good
}
