import QtQuick
import kit
import "../ui/prefab/fullvideo"

// The full-video leaflet screen, whose videos and banner leaflets come a page at a time.
Group {
    Group { objectName: "UIPopupManager"; script: "UIPopupManager" }
    Group { objectName: "ApplicationPauseManager"; script: "ApplicationPauseManager" }
    Group { objectName: "MediaPlayerPullManager"; script: "MediaPlayerPullManager" }
    FullVideoPanel { script: "UILeafletFullVideoPanel" }
}
