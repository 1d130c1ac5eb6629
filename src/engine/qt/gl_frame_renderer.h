#pragma once

#include <memory>

#include "engine/media/frame_renderer.h"

class QQuickWindow;

namespace engine {

// Draws a video's frames with mpv's OpenGL renderer into textures that the window's contexts share, so that a frame
// goes from the decoder to the screen without a copy in memory. Throws when the window draws with no shared OpenGL
// context. Main thread.
std::unique_ptr<FrameRenderer> MakeGlFrameRenderer();

// The window's drawing and the players' take turns in the contexts that they share. Main thread, before any player.
void TakeTurnsWithWindow(QQuickWindow& window);

// Whether frames drawn by MakeGlFrameRenderer can be shown: the window draws with OpenGL and shares its contexts.
bool CanDrawFramesOnCard();

}  // namespace engine
