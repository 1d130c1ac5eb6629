import QtQuick
import kit3d

// An airdropped token, showing its symbol.
MapPin {
    script: "MapRandomTokenPin"

    PinImage {
        source: "art/pins/random_token"

        PinLogo { objectName: "SymbolImage" }
    }
}
