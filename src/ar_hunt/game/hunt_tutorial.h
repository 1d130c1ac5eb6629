#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/base/per_run.h"
#include "engine/base/ref.h"
#include "platform/prelude.h"

namespace Trovi {

// What the guided first hunts share with the hunt's game. The tutorials' own panels set these from their buttons.
struct HuntTutorialFlags {
  static HuntTutorialFlags& Get() { return PerRun<HuntTutorialFlags>(); }

  // The first normal hunt: its step-1 button starts the search for the monster.
  Event<void()> ClickStep_1Button;
  // Each marker may stop once at the perfect line to show it.
  bool FinishPerfectComboGuide = false;
  // The step-6 button was pressed on the stopped marker.
  bool ClickPerfectLine = false;
  // The first boss hunt: the counter attack has been explained.
  bool CounterAttackTutorial = false;
};

}  // namespace Trovi

namespace engine {
class SceneObject;
}

namespace Trovi {

// The scene's tutorial overlay, when it has one; each call does nothing otherwise.
namespace HuntTutorial {
void SetStep(int step, bool visible);
void Point(Ref<SceneObject> target, int step);
void Point(const std::vector<Ref<SceneObject>>& targets, int step);
void SetSkipButton(bool visible);
// Sets the global time scale, overlay or not: the tutorial's pauses must hold without it too.
void SetTimeScale(double scale);
}  // namespace HuntTutorial

}  // namespace Trovi
