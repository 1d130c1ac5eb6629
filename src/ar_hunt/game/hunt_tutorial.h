#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "platform/prelude.h"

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
