#pragma once

#include <array>
#include <memory>

#include "core/popup/ui_popup_base.h"
#include "platform/geo.h"

namespace engine {
class Text;
}
namespace platform {
class MapView;
}

namespace Trovi {

// The full-screen map of the main scene. It gets the permission, then a first position, and then shows the pins.
class UIMapPopUp final : public UIPopupBase {
 public:
  enum class MAP_STATE { PERMISSION_LOCATION_STATE, LOCATION_START_STATE, NORMAL_STATE, MAX_STATE };
  class MapStateBase;
  class PermissionLocationState;
  class LocationStartState;
  class NormalState;

  static constexpr char BACK_ERROR_MSG[] = "맵 데이터 요청 중 입니다";

  struct UIMapPopUpParam : UIPopUpParameterBase {
    Ref<SceneObject> MapCamera;
    Ref<platform::MapView> MapView;
    // Where to look; -1 for both stays with the player.
    double Lat = -1;
    double Lng = -1;
  };
  static UIMapPopUpParam& Param() { return PerRun<UIMapPopUpParam>(); }

  // The door to the map: shows it with the scene's own camera and ground, around the player or at that place. A scene
  // without a map of its own gets one.
  static void Open(GeoPoint place = {-1, -1});

  UIMapPopUp();
  ~UIMapPopUp() override;

  void Init() override;
  void Show(const UIMapPopUpParam& parameter);
  void HIde(bool fromEscapeKey) override;

  void ChangeState(MAP_STATE mapState);
  MAP_STATE CurrentState() const { return _curMapState; }
  // Closes the map unless one of its requests is still on its way.
  void BackClick();
  // Does nothing until the player has been located.
  void SetMapPosition(double lng, double lat);
  // Buys a respawn of the summoned monsters; `respawned` runs once the server has granted it, since a respawn charged
  // before the grant would cost the player points when the server refuses it.
  void ReqeustRandomMonster(Action respawned);

  Ref<platform::MapView> MapView() const { return _mapView; }
  NormalState& GetNormalState() const;

  // A place to look at, taken by the map state when it starts.
  double ImmediateLat = -1;
  double ImmediateLng = -1;

 private:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
  MapStateBase& State(MAP_STATE mapState) const;

  std::array<std::unique_ptr<MapStateBase>, static_cast<size_t>(MAP_STATE::MAX_STATE)> _mapStateArray;
  MAP_STATE _curMapState = MAP_STATE::MAX_STATE;
  Ref<SceneObject> _mapCamera;
  Ref<platform::MapView> _mapView;
};

// Gives a scene without a map of its own the map's camera, its ground and the pins' pool.
void EnsureMapWorld();

// Base of the map popup's three states. The template's item of the state's name says whether entering it shows the
// popup's blocking overlay, and with what message.
class UIMapPopUp::MapStateBase : public Tracked {
 public:
  explicit MapStateBase(std::string_view objectName) : _objectName(objectName) {}
  virtual ~MapStateBase() = default;

  virtual void Init(Ref<UIMapPopUp> mapPopUp);
  virtual void OnPopupDestroy() {}
  virtual void OnPopupEnable() {}
  virtual void Enter();
  virtual void Exit() {}
  virtual void OnPopupUpdate() {}

 protected:
  // The state has given up waiting: the overlay says why, without the spinner.
  void ShowBlockFailure(std::string_view message);

  Ref<UIMapPopUp> _mapPopUp;

 private:
  std::string _objectName;
  Ref<SceneObject> _blockImg;
  Ref<Text> _loadingText;
  bool _blockVisible = false;
  std::string _msg;
};

}  // namespace Trovi
