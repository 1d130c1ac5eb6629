#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "platform/prelude.h"

namespace engine {
class Animator;
}

namespace Trovi {

// Writes where the phone is to the debug log, twice a second, while location is off or has a position. It checks
// nothing, whatever its name says.
class LocationServiceAntiCheat final : public Component {
 public:
  static constexpr double LOG_INTERVAL = 0.5;

  // The logging stops one frame after this is set.
  bool IsQuit = false;
  bool IsLogging() const { return _logging.IsRunning(); }

 private:
  void Start() override;
  Routine LogLocation();

  RoutineHandle _logging;
};

// Plays the figure's "idle" clip at a tap of its test button.
class OakTest final : public Component {
 public:
  static constexpr char TEST_BUTTON[] = "TestButton";

 private:
  void Awake() override;

  Ref<Animator> _anim;
};

}  // namespace Trovi
