import QtQuick
import kit3d

// A member's own token spot, with the member's picture and nickname.
MapPin {
    script: "MapUserTokenPin"

    PinImage {
        source: "art/pins/user_token"

        PinLogo { objectName: "LogoImage" }
        PinLabel { objectName: "NickName_Text" }
        PinCircle { source: "art/pins/range_brand" }
    }
}
