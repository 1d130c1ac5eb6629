/*
 * Passes each screen query straight to the backend of the current engine and stores nothing here.
 */
#include "engine/scene/screen.h"

#include "engine/scene/engine.h"

namespace engine {

Vector2 Screen::Size() { return Engine::Current().GetBackend().ScreenSize(); }
float Screen::Dpi() { return Engine::Current().GetBackend().ScreenDpi(); }
std::shared_ptr<Texture> Screen::Capture() { return Engine::Current().GetBackend().Capture(); }

}  // namespace engine
