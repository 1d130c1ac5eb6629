import QtQuick
import kit
import "../../ui/prefab/spread"

// The spread page on a canvas of its own, as the main scene would hold it.
Canvas {
    UISpreadPage { objectName: "Spread_Page" }
}
