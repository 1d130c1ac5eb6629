#pragma once

#include <string>

#include "engine/base/per_run.h"

namespace platform {

// A request that the phone show one of its own screens.
struct Intent {
  std::string action;
  std::string data;
  std::string category;
  int flags = 0;
};

// The app as the phone runs it: `Use<Application>()`. Pause and resume arrive as Component::OnApplicationPause.
class Application {
 public:
  virtual ~Application() = default;
  // Returns; the app ends after this frame.
  virtual void Quit() = 0;
  // Throws when the phone has no such screen.
  virtual void StartActivity(const Intent& intent) = 0;
};

}  // namespace platform
