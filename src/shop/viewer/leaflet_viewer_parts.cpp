#include "shop/viewer/leaflet_viewer_parts.h"

#include "core/motion/elastic_motion.h"
#include "engine/base/log.h"

namespace Trovi::LeafletViewer {

Routine TurnIndicator(Ref<SceneObject> indicator) {
  while (true) {
    co_await Seconds(kIndicatorStepSeconds);
    indicator->SetLocalRotation(indicator->LocalRotation() * Quaternion::Euler(Vector3(0, 0, kIndicatorStepDegrees)));
  }
}

void ChangeColorAlpha(const Ref<SceneObject>& graphic, float alpha) { graphic->Set("opacity", alpha); }

void ShowFullImage(const Ref<SceneObject>& picture, const Ref<SceneObject>& backdrop, const std::string& imageURL) {
  Log::Debug("ViewLeaflet>ExecOpenFullImg :" + imageURL);
  picture->SetActive(true);
  backdrop->SetActive(false);
  if (const auto elastic = picture->GetComponent<QuarnoElasticScaleUGUI>()) elastic->PlayButtonAni(-1, -1, -1, 1);
}

void ShowEffects(const std::vector<Ref<SceneObject>>& effects, bool shown) {
  for (const auto& effect : effects) effect->SetActive(shown);
}

std::vector<Ref<SceneObject>> EffectsIn(const Ref<SceneObject>& holder) {
  std::vector<Ref<SceneObject>> effects;
  for (int index = 0; index < holder->ChildCount(); ++index) effects.push_back(holder->ChildAt(index));
  return effects;
}

}  // namespace Trovi::LeafletViewer
