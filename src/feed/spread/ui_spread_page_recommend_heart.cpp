#include "feed/spread/ui_spread_page_recommend_heart.h"

#include "core/motion/elastic_motion.h"
#include "engine/base/log.h"
#include "feed/spread/video_list_interfaces.h"

namespace Trovi {

IUIMyPageVideoListItem* VideoItemAbove(const Ref<SceneObject>& object, Ref<Component>* component) {
  for (Ref<SceneObject> at = object; at; at = at->Parent()) {
    for (const Ref<Component>& candidate : at->Components()) {
      if (auto* item = dynamic_cast<IUIMyPageVideoListItem*>(candidate.Get())) {
        if (component) *component = candidate;
        return item;
      }
    }
  }
  return nullptr;
}

void UISpreadPageRecommendHeart::Awake() {
  elasticScale = Child<QuarnoElasticScaleUGUI>("heartBounce");
  img_recommendHeartIcon = Child("img_recommendHeartIcon");
  img_recommendHeartIcon->SetActive(false);
}

// On a canvas, world space is screen pixels: the tap is the start, at the heart's own depth.
void UISpreadPageRecommendHeart::RecommendVideo(Vector3 tap, Ref<SceneObject> pressed) {
  try {
    if (v3_curWorldToScreenPos == Vector3{}) v3_curWorldToScreenPos = Object()->Position();
    start = {tap.x, tap.y, v3_curWorldToScreenPos.z};
    IUIMyPageVideoListItem* row = VideoItemAbove(pressed, &item);
    if (!row) return Log::Info("::UISpreadPage>RecommendVideo exception item_include is null !!!");
    target = row->ApplyFavoriteVideo();
    // The flight stays in the heart's plane: a toggle at another depth would keep it more than the hit distance away
    // on every step, and the toggle would never recoil.
    target.z = start.z;
    const Vector3 way = target - start;
    // A tap right on the toggle has no direction: a unit vector of nothing would recoil the toggle to no place at all.
    direction = way.Length() > 0 ? way * (1 / way.Length()) : Vector3{};
    hit = false;
    Object()->SetPosition(start);
    img_recommendHeartIcon->SetLocalScale(1);
    img_recommendHeartIcon->SetActive(true);
    flight.Stop();
    elasticScale->PlayButtonAni(-1, -1, -1, 1);
    flight = Tween::Run(this, kFlightSeconds, {this, &UISpreadPageRecommendHeart::Step})
                 .SetEase(Ease::InOutBack)
                 .OnComplete({this, [this] { img_recommendHeartIcon->SetActive(false); }});
  } catch (const std::exception& error) {
    Log::Error(std::string("::RecommendVideo Exception :") + error.what());
  }
}

void UISpreadPageRecommendHeart::Step(float f) {
  const Vector3 at = start + (target - start) * f;
  Object()->SetPosition(at);
  img_recommendHeartIcon->SetLocalScale(1.2f - 0.4f * f);
  if (hit) return;
  const Ref<SceneObject> parent = Object()->Parent();
  const Vector3 left = parent ? parent->WorldToLocal(target) - parent->WorldToLocal(at) : target - at;
  if (left.Length() > kHitDistance) return;
  hit = true;
  img_recommendHeartIcon->SetActive(false);
  // A row that its list destroyed during the flight has no toggle left to recoil.
  if (auto* row = dynamic_cast<IUIMyPageVideoListItem*>(item.Get())) row->ApplyPushBackwardFavoriteIcon(direction);
}

}  // namespace Trovi
