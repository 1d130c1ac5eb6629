#include "engine/scene/screen.h"

#include "engine/scene/engine.h"

namespace engine {

Vector2 Screen::Size() { return Engine::Current().GetBackend().ScreenSize(); }
std::shared_ptr<Texture> Screen::Capture() { return Engine::Current().GetBackend().Capture(); }

}  // namespace engine
