#pragma once

#include <optional>

#include "engine/base/date_time.h"
#include "platform/prelude.h"

namespace Trovi {

// Measures a stay in the background by the calendar, because the frame clocks stand still there.
class TimeAway {
 public:
  void Leave() { _leftAt = DateTime::UtcNow(); }

  // The seconds since Leave; 0 without one, or when the phone's clock was set back.
  double Return() {
    const double seconds = _leftAt ? (DateTime::UtcNow() - *_leftAt).TotalSeconds() : 0;
    _leftAt.reset();
    return seconds > 0 ? seconds : 0;
  }

 private:
  std::optional<DateTime> _leftAt;
};

}  // namespace Trovi
