#pragma once

#include <functional>

#include "platform/prelude.h"
#include "support/driver.h"

namespace Trovi {

// The video decoder runs in real time, so tests of playing step the app in real time until `done` holds.
inline bool PlayUntil(Driver& app, const std::function<bool()>& done, double seconds = 15) {
  return app.WaitInRealTime(done, seconds);
}

}  // namespace Trovi
