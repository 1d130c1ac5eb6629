#pragma once

#include "engine/base/date_time.h"
#include "engine/base/ref.h"
#include "platform/prelude.h"
#include "startup/account_rules.h"

namespace engine {
class Text;
}

namespace Trovi {

// The time left to type a texted code in, shown as mm:ss. It goes by the date, not by summed frame time: the frame
// clocks stand still while the app is in the background, so the time spent reading the message in another app would
// not count and the screen would show time that the code no longer has.
class CodeCountdown {
 public:
  static constexpr int LIMIT_TIME = kCodeLimitSeconds;

  explicit CodeCountdown(Ref<Text> timeText) : _timeText(timeText) {}

  void Restart();
  // Shows the whole seconds left; true once the limit is reached, with 00:00 shown.
  bool Update();

 private:
  Ref<Text> _timeText;
  DateTime _startedAt;
  double _deltaTime = 0;  // seconds since Restart
};

}  // namespace Trovi
