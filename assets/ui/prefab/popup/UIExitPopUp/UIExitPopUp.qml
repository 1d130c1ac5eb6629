import QtQuick
import kit

// Dims the app while the exit advert shows over it; the app ends as the advert closes.
Popup {
    script: "UIExitPopUp"
}
