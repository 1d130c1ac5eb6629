import QtQuick
import kit
import "../../ui/prefab/videomaker/import"

// The import popup alone on a canvas, with the FFmpeg queue the maker would bring.
Canvas {
    Item { objectName: "FFmpeg"; property string script: "FFmpegCommandWrapper" }
    UIMakeVideo_popupImportMedia { objectName: "popup_importMedia"; visible: false }
}
