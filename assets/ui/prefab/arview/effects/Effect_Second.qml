import QtQuick
import kit

// A lost counter attack costs battle time.
GradeCallOut {
    text: "TIME −"
    color: Theme.danger
}
