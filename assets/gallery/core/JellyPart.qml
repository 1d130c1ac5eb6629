import QtQuick
import kit3d

// One gum drop of the jelly.
Sphere { size: 0.34; color: "#2FD0A0"; gloss: 0.6 }
