import QtQuick
import kit
import kit3d

// A picture standing in the AR street for a leaflet or a member's video, with a play mark over it and a box for taps.
Group3D {
    script: "ARDispUserInfoUGUI BoxCollider"

    // Drawn at the picture's own pixel sizes, so one below the size limit keeps its proportions.
    Sprite3D { objectName: "Sprite_Img" }
    Sprite3D { objectName: "Video_Img"; x: 0.9; y: 0.9; z: 0.05; width: 0.7; height: 0.7; source: "art/items/video" }
}
