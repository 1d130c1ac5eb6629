import QtQuick
import kit3d

// A debug marker: a cube that code sizes, colours and places where something lands.
Box {
    color: "#F03E3E"
    glow: 0.4
}
