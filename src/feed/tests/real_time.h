#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/prelude.h"
#include "support/driver.h"

namespace Trovi {

// The video decoder runs in real time, so tests of playing step the app in real time until `done` holds.
inline bool PlayUntil(Driver& app, const std::function<bool()>& done, double seconds = 15) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    app.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace Trovi
