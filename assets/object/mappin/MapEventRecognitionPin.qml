import QtQuick
import kit3d

// A store where the camera finds tokens in the products, under the store's logo.
MapPin {
    script: "MapEventRecognitionPin"

    PinImage {
        source: "art/pins/recognition"

        PinLogo { objectName: "LogoImage" }
        PinCircle { source: "art/pins/range_token" }
    }
}
