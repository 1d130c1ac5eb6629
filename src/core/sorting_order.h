#pragma once

// The bands of canvas sorting orders. A scene's own canvases stay at 10 or below, and popups count up from 11.
namespace Trovi::SortingBand {

// Added to the order of a canvas that draws over every ordinary one: tutorials and the notices above them.
inline constexpr int kOverlay = 10000;
// The picture that covers a scene switch.
inline constexpr int kSceneSwitch = 20000;

}  // namespace Trovi::SortingBand
