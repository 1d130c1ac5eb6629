#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace engine {

// P is the desktop's stand-in for holding something up to the camera.
enum class Key { Back, Left, Right, Up, Down, PageUp, PageDown, Home, End, Enter, Tab, Shift, P, Count };

// The state of the pointer and the keys, fixed for the length of a frame. Points are screen pixels, y up.
namespace Input {

struct Pointer {
  Vector2 position;
  Vector2 delta;           // since the last frame; zero in the frame of the press
  bool held = false;       // true from the frame of the press to the one before the release
  bool pressed = false;    // went down this frame
  bool released = false;   // came up this frame, never in the frame it went down
  bool cancelled = false;  // released because the system took the touch away, not because the finger lifted
};

// The finger, or the left mouse button.
const Pointer& Primary();
// A second finger, or the right mouse button.
const Pointer& Secondary();
// Wheel notches this frame; y is positive away from the user.
Vector2 Wheel();
// How much two fingers spread this frame; 1 when they did not.
float Pinch();
bool KeyHeld(Key key);
bool KeyPressed(Key key);
// As KeyPressed, and nobody else sees that press.
bool TakeKeyPress(Key key);

// For the backend and the test driver. What is posted shows from the next frame on, in order.
enum class Button { Primary, Secondary };
void PostPointer(Button button, Vector2 position, bool held);
// The system took every touch away: both pointers come up, as cancelled.
void PostCancel();
void PostWheel(Vector2 position, Vector2 notches);
void PostPinch(float factor);
void PostKey(Key key, bool held);

// For the frame loop.
void BeginFrame();

}  // namespace Input
}  // namespace engine
