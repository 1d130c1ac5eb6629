#pragma once

#include <array>
#include <memory>

#include "core/popup/ui_popup_base.h"
#include "platform/geo.h"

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

  // The door to the map: shows it with the scene's own camera and ground, around the player or at that place.
  static void Open(GeoPoint place = {-1, -1});

  void Show(const UIMapPopUpParam& parameter);
  // Does nothing until the player has been located.
  void SetMapPosition(double lng, double lat);
};

}  // namespace Trovi
