pragma Singleton
import QtQuick

// Every colour, type size and measure of the app. Lengths are canvas units.
QtObject {
    readonly property color brand: "#5B4BFF"
    readonly property color brandDeep: "#4334D8"
    readonly property color brandLight: "#A79EFF"
    readonly property color brandTint: "#EFEDFF"
    readonly property color points: "#FFB020"
    readonly property color pointsDeep: "#B86E00"
    readonly property color pointsTint: "#FFF4DC"
    readonly property color good: "#12B886"
    readonly property color goodDeep: "#08835F"
    readonly property color goodTint: "#E3F8F1"
    readonly property color danger: "#F03E3E"
    readonly property color dangerTint: "#FEECEC"
    readonly property color info: "#2B8AF7"
    readonly property color infoTint: "#E7F2FF"

    readonly property color ink: "#191F28"
    readonly property color softInk: "#6B7684"
    readonly property color faintInk: "#A4ADB8"
    readonly property color line: "#E5E8EB"
    readonly property color fill: "#EEF0F3"
    readonly property color page: "#F5F6F8"
    readonly property color card: "#FFFFFF"

    // The same roles on video and AR screens.
    readonly property color darkInk: "#FFFFFF"
    readonly property color darkSoftInk: "#B4BAC6"
    readonly property color darkFaintInk: "#737B8A"
    readonly property color darkLine: "#343946"
    readonly property color darkFill: "#2B303C"
    readonly property color darkPage: "#0F1117"
    readonly property color darkCard: "#1C2029"

    readonly property color white: "#FFFFFF"
    readonly property color black: "#000000"
    readonly property color clear: "transparent"
    readonly property color scrim: "#990F1117"  // behind a dialog
    readonly property color glass: "#800F1117"  // behind controls that lie over a camera, a video or a picture
    readonly property color waitPlate: "#FA1D2029"  // behind a spinner that stands over a page, a picture or a game
    readonly property color pictureOutline: "#B30F1117"  // around text that lies over a camera, a video or a picture

    readonly property string fontFamily: "Noto Sans CJK KR"
    readonly property string iconFamily: "Material Icons"
    readonly property int heroSize: 72
    readonly property int figureSize: 48
    readonly property int titleSize: 36
    readonly property int bodySize: 30
    readonly property int secondarySize: 26
    readonly property int captionSize: 22

    readonly property int gap: 16
    readonly property int margin: 32
    readonly property int cardRadius: 32
    readonly property int buttonRadius: 24
    readonly property int buttonHeight: 104
    readonly property int fieldHeight: 96
    readonly property int headerHeight: 112
    readonly property int touchSize: 88
    readonly property int iconSize: 44

    // The advert strips showing at the foot of the screen, which count themselves in and out. Pages and sheets keep
    // their content above the strip.
    property int adverts: 0
    readonly property int advertHeight: 100
    readonly property real footInset: adverts > 0 ? advertHeight : 0

    // The spinners that stand for the whole screen (the busy popup's), which count themselves in and out. While one
    // shows, every other spinner gives way to it: one waiting look at a time, where two spinners at once (the busy
    // wheel over a list's own) show one wait twice.
    property int screenWaits: 0

    readonly property real disabledOpacity: 0.4
    readonly property int quick: 120  // milliseconds
    readonly property int entrance: 220

    function alpha(base: color, opacity: real): color {
        return Qt.rgba(base.r, base.g, base.b, opacity);
    }

    // What lies over a surface while it is pressed.
    function pressShade(dark: bool): color {
        return dark ? alpha(white, 0.12) : alpha(ink, 0.06);
    }

    // The `dark` of the nearest item that has one, from `item` upwards.
    function isDark(item) {
        for (let at = item; at; at = at.parent) {
            if (at.dark !== undefined)
                return at.dark;
        }
        return false;
    }
}
