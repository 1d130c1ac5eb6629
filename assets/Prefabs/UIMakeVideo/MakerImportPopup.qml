import QtQuick
import "../../ui/prefab/videomaker/import"

// A video taken from the phone's gallery.
UIMakeVideo_popupImportMedia {}
