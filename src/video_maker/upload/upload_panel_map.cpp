#include "video_maker/upload/upload_panel_map.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/overlay/message_box.h"
#include "core/overlay/progress_loading.h"
#include "engine/base/per_run.h"
#include "engine/scene/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "platform/location.h"
#include "platform/map/map_view.h"

namespace Trovi {
namespace {

constexpr float kCoastSpread = 0.4f;
constexpr double kFlyBackDelaySeconds = 1;
constexpr float kFlyBackSeconds = 0.3f;

}  // namespace

float UploadPanelMap::CoastDuration(float movedPixels, float minSeconds, float maxSeconds) {
  // Through (10, min) and (100, max), not held up from below: a still release coasts a little under the minimum.
  const float line = minSeconds + (movedPixels - 10) * (maxSeconds - minSeconds) / 90;
  return std::min(maxSeconds, line);
}

GeoPoint UploadPanelMap::CoastTarget(GeoPoint now, GeoPoint before, float movedPixels) {
  const double reach = kCoastSpread * movedPixels;
  return {now.lng + (now.lng - before.lng) * reach, now.lat + (now.lat - before.lat) * reach};
}

void UploadPanelMap::Awake() {
  btn_myLocation = Object()->Find<Button>("btn_myLocation");
  ownMarker = Object()->Find("ownMarker");
  if (ownMarker) ownMarker->SetActive(false);
  f_minDragDuration = Object()->Get("f_minDragDuration").AsFloat(f_minDragDuration);
  f_maxDragDuration = Object()->Get("f_maxDragDuration").AsFloat(f_maxDragDuration);
}

// The map of the template that holds the panel: the nearest one up its tree, never another screen's.
Ref<MapView> UploadPanelMap::TemplateMap() const {
  for (Ref<SceneObject> at = Object(); at; at = at->Parent()) {
    if (const Ref<MapView> map = at->GetComponentInChildren<MapView>()) return map;
  }
  return nullptr;
}

void UploadPanelMap::Start() {
  maps = TemplateMap();
  // A template without a map would leave every step below on a null map.
  if (!maps) return Log::Warning("UploadPanelMap: no map to drive");
  // This panel moves the map itself.
  maps->AllowPan = false;
  _beforeLastChange = maps->Center();
  SetStage();
  AddEvent();
}

void UploadPanelMap::SetStage() { UpdateCurrentOwnPos({this, &UploadPanelMap::Placed}); }

void UploadPanelMap::AddEvent() {
  maps->OnMapUpdated.Add(this, &UploadPanelMap::OnChangeMapPosition);
  Use<Location>().OnLocationChanged.Add(this, &UploadPanelMap::OnLocationChangeGPS);
  if (btn_myLocation) btn_myLocation->OnClick.Add(this, &UploadPanelMap::OnClickMylocationBtn);
}

// The search stops with the panel, and its answer would never hide the indicator: it would stay for good.
void UploadPanelMap::OnDisable() { StopLocating(); }

void UploadPanelMap::StopLocating() {
  if (const Ref<ProgressLoading> loading = std::exchange(_locating, nullptr)) loading->HideProgress();
}

void UploadPanelMap::OnDestroy() { RemoveEvent(); }

void UploadPanelMap::RemoveEvent() {
  if (maps) maps->OnMapUpdated.Remove(this, &UploadPanelMap::OnChangeMapPosition);
  if (Location* location = TryUse<Location>())
    location->OnLocationChanged.Remove(this, &UploadPanelMap::OnLocationChangeGPS);
  if (btn_myLocation) btn_myLocation->OnClick.Remove(this, &UploadPanelMap::OnClickMylocationBtn);
}

void UploadPanelMap::UpdateCurrentOwnPos(Callback<void(bool, Vector2)> after) {
  Location& location = Use<Location>();
  location.Start();
  _locating = ProgressLoading::GetInstance();
  if (_locating) _locating->ShowProgress("Check LocationService !", false, false);
  StartRoutine(ChkLocationService({this, [this, after](bool running) {
                                     StopLocating();
                                     Vector2 position = kDefaultPlace;
                                     if (running) {
                                       position = Use<Location>().Position();
                                       if (b_hasOwnMarker) UpdatePositionOwnmarker(position);
                                     } else {
                                       ShowMessageBox(kGpsOff);
                                     }
                                     after(running, position);
                                   }}));
}

Routine UploadPanelMap::ChkLocationService(Callback<void(bool)> callback) {
  for (int check = 0; check < kChecks; ++check) {
    co_await Seconds(kCheckSeconds);
    if (Use<Location>().IsRunning()) {
      callback(true);
      co_return;
    }
  }
  callback(false);
}

void UploadPanelMap::Placed(bool /*success*/, Vector2 position) {
  SetMapCenter(GeoPoint(position));
  v2_lastOwnPos = position;
  MakeOwnMarker();
  After(kFlyBackDelaySeconds, {this, [this] { MoveToMyLocation(true, -1, kFlyBackSeconds); }});
}

void UploadPanelMap::SetMapCenter(GeoPoint place) {
  _beforeLastChange = maps->Center();
  maps->SetCenter(place);
}

// The desktop map package draws no markers of its own: the own marker is the template's "ownMarker" item, whose picture
// stands for the marker texture and whose badge reads "Own", so making it anew is showing it at the map's centre.
void UploadPanelMap::MakeOwnMarker() {
  b_hasOwnMarker = ownMarker != nullptr;
  if (!ownMarker) return;
  ownMarker->SetActive(true);
  PlaceOwnMarker(maps->Center());
}

void UploadPanelMap::UpdatePositionOwnmarker(Vector2 position) {
  PlaceOwnMarker(GeoPoint(position));
  maps->Redraw();
}

// The marker stands where its place shows on the screen; every move of the map brings it back to the centre.
void UploadPanelMap::PlaceOwnMarker(GeoPoint place) {
  _ownMarkerPlace = place;
  if (!ownMarker || !maps) return;
  const auto screen = maps->PlaceToScreen(place);
  const auto parent = ownMarker->Parent() ? ownMarker->Parent()->GetComponent<RectTransform>() : nullptr;
  if (!screen || !parent) return;
  ownMarker->SetPosition(Vector3{screen->x, screen->y, 0});
}

// No redraw after it, as the map package would want for a marker of its own: this marker is the screen's, and a redraw
// raises this very event again, every frame from then on.
void UploadPanelMap::OnChangeMapPosition() {
  if (b_hasOwnMarker) PlaceOwnMarker(maps->Center());
}

void UploadPanelMap::OnLocationChangeGPS(Vector2 position) { v2_lastOwnPos = position; }

void UploadPanelMap::OnClickMylocationBtn() { MoveToMyLocation(true, -1, kFlyBackSeconds); }

void UploadPanelMap::MoveToMyLocation(bool b_moveAnimate, int i_mapZoom, float f_tweenTime) {
  if (!b_hasOwnMarker) return;
  const int zoom = i_mapZoom == -1 ? kDefaultZoom : i_mapZoom;
  if (!b_moveAnimate) {
    _beforeLastChange = maps->Center();
    maps->SetCenterAndZoom(_ownMarkerPlace, static_cast<float>(zoom));
    return;
  }
  PlaceOwnMarker(GeoPoint(v2_lastOwnPos));
  const GeoPoint now = maps->Center();
  CameraAnimate(v2_lastOwnPos.x, v2_lastOwnPos.y, now.lng, now.lat, zoom, f_tweenTime,
                {this, &UploadPanelMap::UpdateVisibleNearOwn});
}

void UploadPanelMap::UpdateVisibleNearOwn() { Log::Debug("UploadPanelMap>UpdateVisibleNearOwn"); }

void UploadPanelMap::CameraAnimate(double d_tLng, double d_tLat, double d_curLng, double d_curLat, int i_tZoom,
                                   float f_tTime, Action callback) {
  _camera.Stop();
  const float startZoom = maps->Zoom();
  const GeoPoint from{d_curLng, d_curLat};
  const GeoPoint to{d_tLng, d_tLat};
  _camera = Tween::Run(
                this, f_tTime,
                {this,
                 [this, from, to, startZoom, i_tZoom](float value) {
                   _beforeLastChange = maps->Center();
                   const GeoPoint place{from.lng + (to.lng - from.lng) * value, from.lat + (to.lat - from.lat) * value};
                   const float zoom = std::ceil(startZoom + (static_cast<float>(i_tZoom) - startZoom) * value);
                   maps->SetCenterAndZoom(place, zoom);
                 }})
                .SetEase(Ease::OutQuad)
                .OnComplete(std::move(callback));
}

void UploadPanelMap::OnPointerDown(const PointerEvent& event) {
  // A button over the map takes its own press.
  if (event.hit && event.hit != Object()) return;
  _drag.Stop();
  _drag = StartRoutine(StartDragMap(event));
}

// The point under the finger stays under it; at the release the map coasts on.
Routine UploadPanelMap::StartDragMap(PointerEvent /*event*/) {
  _camera.Stop();
  Vector2 pointer = Input::Primary().position;
  GeoPoint mapPlace = maps->Center();
  std::optional<GeoPoint> under = maps->ScreenToPlace(pointer);
  float lastMove = 0;
  while (true) {
    co_await NextFrame();
    const Input::Pointer& now = Input::Primary();
    // The movement of the frame the finger lifts in: one that stopped before lifting coasts nowhere.
    lastMove = (now.position - pointer).Length();
    if (!now.held) break;
    const std::optional<GeoPoint> nowUnder = maps->ScreenToPlace(now.position);
    if (under && nowUnder) {
      SetMapCenter({mapPlace.lng - (nowUnder->lng - under->lng), mapPlace.lat - (nowUnder->lat - under->lat)});
    }
    pointer = now.position;
    mapPlace = maps->Center();
    under = maps->ScreenToPlace(pointer);
  }
  const GeoPoint place = maps->Center();
  const GeoPoint target = CoastTarget(place, _beforeLastChange, lastMove);
  CameraAnimate(target.lng, target.lat, place.lng, place.lat, static_cast<int>(maps->Zoom()),
                CoastDuration(lastMove, f_minDragDuration, f_maxDragDuration));
}

}  // namespace Trovi
