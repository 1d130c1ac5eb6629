#pragma once

#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "platform/prelude.h"

namespace Trovi {

class IUIMyPageVideoListItem;
class QuarnoElasticScaleUGUI;

// The heart of a double tap: it likes the video, flies from the tap to the like toggle while it shrinks, and makes
// the toggle recoil when it gets there.
class UISpreadPageRecommendHeart final : public Component {
 public:
  static constexpr float kHitDistance = 30;
  static constexpr double kFlightSeconds = 0.8;

  void RecommendVideo(Vector3 tap, Ref<SceneObject> pressed);

  bool IsFlying() const { return flight.IsRunning(); }

 private:
  void Awake() override;
  void Step(float f);

  Ref<QuarnoElasticScaleUGUI> elasticScale;
  Ref<SceneObject> img_recommendHeartIcon;
  Vector3 v3_curWorldToScreenPos;
  Vector3 start;
  Vector3 target;
  Vector3 direction;
  bool hit = false;
  Ref<Component> item;
  Tween flight;
};

// The nearest component on the object or its parents that is a row of a full-screen video list.
IUIMyPageVideoListItem* VideoItemAbove(const Ref<SceneObject>& object, Ref<Component>* component = nullptr);

}  // namespace Trovi
