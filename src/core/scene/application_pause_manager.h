#pragma once

#include "core/scene/time_away.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// The periodic request that keeps the session open.
class KeepAlive {
 public:
  virtual ~KeepAlive() = default;
  virtual void Stop() = 0;
};

// Starts the app afresh when it comes back from a long time in the background. The main-screen scenes carry one.
class ApplicationPauseManager final : public Component {
 public:
  static constexpr float RE_FRESH_TIME = 600.0f;

 private:
  void OnApplicationPause(bool paused) override;

  TimeAway _pauseTime;
};

}  // namespace Trovi
