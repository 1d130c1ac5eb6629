import QtQuick
import kit

Group {
    Group { objectName: "UIPopupManager"; script: "UIPopupManager" }
}
