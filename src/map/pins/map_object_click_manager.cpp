#include "map/pins/map_object_click_manager.h"

#include "ar_hunt/effects/effect_base.h"
#include "ar_hunt/effects/effect_manager.h"
#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/world/camera.h"
#include "map/pins/map_touch.h"
#include "map/popup/ui_map_popup.h"
#include "platform/map/map_view.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

float SquaredLength(Vector2 v) { return v.x * v.x + v.y * v.y; }

// Taps reach the map only while nothing but the map popup lies over it.
bool IsMapOnTop() {
  const Ref<UIPopupManager> popups = UIPopupManager::Instance();
  if (!popups) return true;
  const Ref<UIPopupBase> top = popups->GetLastPopUp();
  return top && dynamic_cast<UIMapPopUp*>(top.Get());
}

}  // namespace

void MapObjectClickManager::Add(Ref<Collider> collider, Ref<Component> clickHandler) {
  if (!collider) return;
  Remove(collider);
  _mapClickHandlerDic.push_back({collider, clickHandler});
}

void MapObjectClickManager::Remove(Ref<Collider> collider) {
  if (!collider) return;
  std::erase_if(_mapClickHandlerDic, [&](const Registration& entry) { return entry.collider == collider; });
}

void MapObjectClickManager::Reset() {
  _clickID = -1;
  _downTime = -1;
  _currentClickHandler = nullptr;
}

void MapObjectClickManager::OnApplicationPause(bool paused) {
  if (paused) Reset();
}

void MapObjectClickManager::Update() {
  if (!IsMapOnTop() || UIMakeVideo::IsActive()) return;
  const std::vector<MapTouch> touches = MapTouch::All();
  if (MapTouch::AnyOverUI(touches)) {
    Log::Debug("Tourch Event 1");
    return Reset();
  }
  for (const MapTouch& touch : touches) {
    if (touch.phase == MapTouch::Phase::Cancelled) return Reset();
    if (touch.phase == MapTouch::Phase::Began) {
      Press(touch);
    } else if (touch.finger != _clickID) {
      continue;
    } else if (touch.phase == MapTouch::Phase::Ended) {
      Lift();
    } else if (SquaredLength(touch.delta) >= SquaredLength(MIN_TOURCH_LEN)) {
      Reset();
    }
  }
}

void MapObjectClickManager::Press(const MapTouch& touch) {
  Log::Debug("TourchTest TouchPhase.Began");
  if (!_mapCamera) {
    const Ref<SceneObject> camera = SceneObject::FindAnywhere(MAP_CAMERA);
    _mapCamera = camera ? camera->GetComponent<Camera>() : nullptr;
  }
  if (!_mapCamera) return;  // a scene without the map's camera has no ray to cast
  const Ray ray = _mapCamera->ScreenRay(touch.position);
  const std::optional<RayHit> hit = Collider::Pick(ray, MAP_OBJECT_LAYER);
  if (!hit) return PlayGroundEffect(ray);
  _clickID = touch.finger;
  _downTime = Time::UnscaledNow();
  _currentClickHandler = nullptr;
  for (const Registration& entry : _mapClickHandlerDic) {
    if (entry.collider == hit->collider) _currentClickHandler = entry.handler;
  }
}

// The tap is dropped before the click, not after it: a click that throws would otherwise leave it pending, and the next
// touch's lift on the bare map would click the same pin again.
void MapObjectClickManager::Lift() {
  const Ref<Component> handler = _currentClickHandler;
  const bool quick = Time::UnscaledNow() - _downTime <= CLICK_TIME;
  Reset();
  auto* clickable = dynamic_cast<IMapObjectClickHandler*>(handler.Get());
  if (quick && clickable) clickable->OnClick();
}

void MapObjectClickManager::PlayGroundEffect(const Ray& ray) {
  // The scenes here are put together from templates in code, and none sets the ground: it is the scene's map.
  if (!MapObkect) {
    const Ref<MapView> map = SceneObject::FindAnywhere<MapView>();
    MapObkect = map ? map->Object() : nullptr;
  }
  const Ref<Collider> ground = MapObkect ? MapObkect->GetComponent<Collider>() : nullptr;
  if (!ground) return;
  const std::optional<RayHit> hit = ground->Raycast(ray);
  if (!hit) return;
  // The map's scenes hold no effects of their own; the pool goes with the tap detector's scene.
  Ref<EffectManager> effects = EffectManager::Instance();
  if (!effects) effects = Object()->AddComponent<EffectManager>();
  ParticlePullSystem::Param().SortingOrder = 1;
  effects->Play(PathManager::EFFECT_PATH + "click_effect_01a", hit->point - Vector3::Up() * 0.1f, Quaternion{},
                &ParticlePullSystem::Param());
}

}  // namespace Trovi
