import QtQuick
import kit

// One thing that a FirstVisit explains. `target` names the object to light, if any.
Item {
    property string target
    property string title
    property string text
    property string pose: "point"
}
