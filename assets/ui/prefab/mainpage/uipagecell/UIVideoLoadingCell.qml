import QtQuick
import kit

// Follows the last video while the next page is on its way.
Item {
    property string script: "UIVideoLoadingCell"
    height: 120

    Spinner { anchors.centerIn: parent; size: 56 }
}
