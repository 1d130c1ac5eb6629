import QtQuick
import kit3d

// The wallet tutorial's token on the map, beside the player: a pin that nothing pools and only the tutorial taps.
MapPin {
    property string tag: "TutorialPin"

    PinImage { objectName: "SpriteRenderer"; source: "art/pins/random_token" }
}
