#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// The periodic request that keeps the session open.
class KeepAlive {
 public:
  virtual ~KeepAlive() = default;
  virtual void Stop() = 0;
};

// Starts the app afresh when it comes back from a long time in the background. Every scene after login carries one.
class ApplicationPauseManager final : public Component {
 public:
  static constexpr double RE_FRESH_TIME = 600;

 private:
  void OnApplicationPause(bool paused) override;

  double _pauseTime = 0;
};

}  // namespace Trovi
