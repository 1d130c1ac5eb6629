#pragma once

#include <optional>

#include "engine/base/date_time.h"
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

  std::optional<DateTime> _pauseTime;  // by the calendar, because the frame clocks stand still in the background
};

}  // namespace Trovi
