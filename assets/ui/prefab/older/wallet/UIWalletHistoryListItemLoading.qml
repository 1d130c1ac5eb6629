import QtQuick
import kit

// Below the last movement while the next page is on its way.
Item {
    height: 120
    Spinner { anchors.centerIn: parent }
}
