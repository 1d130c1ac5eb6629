#include "platform/walker.h"

#include <cmath>

#include "engine/base/date_time.h"
#include "engine/scene/engine.h"
#include "engine/scene/input.h"
#include "platform/desktop_hints.h"

namespace platform {

using namespace engine;

void Walker::SetListening(bool listening) {
  _listening.End();
  if (!listening) return;
  _listening.Add(Engine::Current().OnInput, this, &Walker::Step);
  HintOnce(DesktopHints::Hint::Walk);
}

void Walker::Step() {
  const int east = Input::KeyHeld(Key::Right) - Input::KeyHeld(Key::Left);
  const int north = Input::KeyHeld(Key::Up) - Input::KeyHeld(Key::Down);
  if (east || north) {
    const double metres = kMetresPerSecond * (Input::KeyHeld(Key::Shift) ? kRunFactor : 1) * Time::UnscaledDelta();
    _place = Geo::Destination(_place, metres / 1000, std::atan2(east, north) * kRadToDeg);
    _walked = true;
  }
  if (!HasSignal()) return;
  Report({.place = _place, .timestamp = static_cast<double>(DateTime::UtcNow().ToUnixSeconds())});
}

}  // namespace platform
