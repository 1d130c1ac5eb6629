#include "startup/code_countdown.h"

#include "core/util/util.h"
#include "engine/ui/text.h"

namespace Trovi {

void CodeCountdown::Restart() {
  _startedAt = DateTime::UtcNow();
  _deltaTime = 0;
}

bool CodeCountdown::Update() {
  _deltaTime = (DateTime::UtcNow() - _startedAt).TotalSeconds();
  const bool expired = _deltaTime >= LIMIT_TIME;
  _timeText->SetText(Util::GetMinuteSecond(expired ? 0 : LIMIT_TIME - static_cast<int>(_deltaTime)));
  return expired;
}

}  // namespace Trovi
