import QtQuick
import kit

// The spark where a flying Pibbo reaches the charge button.
Picture { width: 72; height: 72; source: "art/particles/spark" }
