import QtQuick
import kit3d

// A place on the map with nothing to draw: the collect page stands one at the player's pin to read where it shows.
Group3D {}
