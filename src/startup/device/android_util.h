#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// Vibration, through the current activity.
class AndroidUtil final : public Component {
 public:
  static Ref<AndroidUtil> GetInstance();

  void StartVibrate();
  void DispSystemAlert(const std::string& /*message*/) {}
};

}  // namespace Trovi
