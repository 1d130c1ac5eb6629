import QtQuick
import kit3d

// A store's monster under the store's logo.
MapPin {
    script: "MapEventMonsterPin"

    PinImage {
        source: "art/pins/event_monster"

        PinLogo { objectName: "LogoImage" }
    }
}
