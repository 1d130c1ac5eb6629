import QtQuick
import kit

// The call-out of a tap graded MISS: it pops up and fades.
GradeCallOut {
    text: "MISS"
    color: Theme.danger
}
