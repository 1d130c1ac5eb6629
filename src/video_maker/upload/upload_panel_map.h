#pragma once

#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "engine/ui/pointer_events.h"
#include "platform/geo.h"
#include "platform/prelude.h"

namespace engine {
class Button;
}
namespace platform {
class MapView;
}

namespace Trovi {

class ProgressLoading;

// A small map for where a video was made: it opens on the phone's position, keeps the "Own" marker on its centre
// while a finger drags it, lets a drag coast on after the release, and flies back to the phone's last position by its
// button. The upload reads the map's centre as the video's place.
class UploadPanelMap final : public Component, public PressHandler {
 public:
  static constexpr double kCheckSeconds = 0.35;
  static constexpr int kChecks = 10;
  static constexpr int kDefaultZoom = 15;
  static constexpr const char* kGpsOff = "GPS가 오프 상태입니다. GPS를 켜시고 다시 시도해 주세요.";
  // Where the map opens when the phone cannot say where it is.
  static constexpr Vector2 kDefaultPlace{127.084815475268f, 37.5354518289921f};

  float f_minDragDuration = 0.5f;  // the coast at a 10-pixel last-frame movement
  float f_maxDragDuration = 1.5f;  // at 100 pixels, and the most

  // How long a release coasts and where to, from the pixels the pointer moved in the last frame.
  static float CoastDuration(float movedPixels, float minSeconds, float maxSeconds);
  static GeoPoint CoastTarget(GeoPoint now, GeoPoint before, float movedPixels);

  void UpdateCurrentOwnPos(Callback<void(bool, Vector2)> after);
  void MakeOwnMarker();
  void UpdatePositionOwnmarker(Vector2 position);
  void MoveToMyLocation(bool b_moveAnimate, int i_mapZoom, float f_tweenTime);
  void CameraAnimate(double d_tLng, double d_tLat, double d_curLng, double d_curLat, int i_tZoom, float f_tTime,
                     Action callback = nullptr);
  void OnPointerDown(const PointerEvent& event) override;
  Vector2 LastOwnPos() const { return v2_lastOwnPos; }
  bool HasOwnMarker() const { return b_hasOwnMarker; }

 private:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void SetStage();
  void AddEvent();
  void RemoveEvent();
  Routine ChkLocationService(Callback<void(bool)> callback);
  void StopLocating();
  void Placed(bool success, Vector2 position);
  void SetMapCenter(GeoPoint place);
  Routine StartDragMap(PointerEvent event);
  void OnChangeMapPosition();
  void OnLocationChangeGPS(Vector2 position);
  void OnClickMylocationBtn();
  void UpdateVisibleNearOwn();
  Ref<MapView> TemplateMap() const;
  void PlaceOwnMarker(GeoPoint place);

  Ref<MapView> maps;
  Ref<Button> btn_myLocation;
  Ref<SceneObject> ownMarker;
  Vector2 v2_lastOwnPos;
  bool b_hasOwnMarker = false;
  GeoPoint _ownMarkerPlace;
  // The map keeps no earlier centre, so the panel notes it before each move it makes: nothing else moves this map.
  GeoPoint _beforeLastChange;
  RoutineHandle _drag;
  Tween _camera;
  // The shared indicator, while the search for the phone runs.
  Ref<ProgressLoading> _locating;
};

}  // namespace Trovi
