import QtQuick
import kit

// The perfect combo's call-out.
GradeCallOut {
    text: "COMBO!"
    color: "#FF6FB5"  // the combo's own pink, apart from every grade's colour
    size: 72
}
