import QtQuick
import kit

// A little Pibbo that flies from the mileage panel to its charge button after a hunt.
Picture { width: 64; height: 64; opacity: 0.85; source: "art/pibbo/happy" }
