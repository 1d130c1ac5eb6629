#pragma once

#include <memory>

#include "engine/media/frame_renderer.h"

namespace engine {

// Draws a video's frames with mpv's OpenGL renderer into textures that the window's contexts share, so that a frame
// goes from the decoder to the screen without a copy in memory. Throws when the window draws with no shared OpenGL
// context. Main thread.
std::unique_ptr<FrameRenderer> MakeGlFrameRenderer();

// Whether frames drawn by MakeGlFrameRenderer can be shown: the window draws with OpenGL and shares its contexts.
bool CanDrawFramesOnCard();

}  // namespace engine
