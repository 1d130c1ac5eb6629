#pragma once

#include <string>

namespace platform {

// What a desktop tells a newcomer once, where it first matters, about playing a phone with a mouse and keys:
// TryUse<DesktopHints>(). A phone has none.
class DesktopHints {
 public:
  enum class Hint { Walk, Turn, Back };
  virtual ~DesktopHints() = default;
  // Shows the hint unless this data folder has seen it before.
  virtual void Once(Hint hint) = 0;
};

// Tells the hint where there is a desktop to tell it.
void HintOnce(DesktopHints::Hint hint);

}  // namespace platform
