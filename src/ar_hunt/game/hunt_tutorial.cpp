/*
 * Forwards the hunt's tutorial calls to the scene's PlayTutorialManager, looked up anew on each
 * call so that no pointer outlives a scene.
 */
#include "ar_hunt/game/hunt_tutorial.h"

#include "engine/scene/time.h"
#include "main/tutorial/play_tutorial_manager.h"

namespace Trovi::HuntTutorial {

void SetStep(int step, bool visible) {
  if (const auto tutorials = PlayTutorialManager::Instance()) tutorials->SetTutorialStepUI(step, visible);
}

// A missing target is skipped, which leaves the overlay pointing where it was.
void Point(Ref<SceneObject> target, int step) {
  if (const auto tutorials = PlayTutorialManager::Instance(); tutorials && target)
    tutorials->SetUIRectPos(target, step);
}

// The list is passed on unchecked, unlike the single target above: empty lists and null entries
// reach the manager.
void Point(const std::vector<Ref<SceneObject>>& targets, int step) {
  if (const auto tutorials = PlayTutorialManager::Instance()) tutorials->SetUIRectPos(targets, step);
}

void SetSkipButton(bool visible) {
  if (const auto tutorials = PlayTutorialManager::Instance()) tutorials->SetSkipButton(visible);
}

void SetTimeScale(double scale) { engine::Time::SetScale(scale); }

}  // namespace Trovi::HuntTutorial
