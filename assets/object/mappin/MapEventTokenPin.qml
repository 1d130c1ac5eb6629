import QtQuick
import kit3d

// An event's token spot, with its owner's picture and name.
MapPin {
    script: "MapEventTokenPin"

    PinImage {
        source: "art/pins/event_token"

        PinLogo { objectName: "LogoImage" }
        PinLabel { objectName: "Name_Text" }
        PinCircle { source: "art/pins/range_token" }
    }
}
