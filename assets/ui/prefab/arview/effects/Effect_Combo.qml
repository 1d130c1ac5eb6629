import QtQuick
import kit

// The perfect combo's call-out.
GradeCallOut {
    text: "COMBO!"
    color: "#FF6FB5"
    size: 72
}
