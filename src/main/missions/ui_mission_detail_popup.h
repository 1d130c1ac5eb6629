#pragma once

#include "engine/scene/resources.h"
#include "main/missions/ui_mission_popup.h"

namespace Trovi {

// A mission's full text, and the way to the screen where it is played.
class UIMissionDetailPopUp final : public UIPopupBase {
 public:
  struct UIMissionDetailPopUpParam : UIPopUpParameterBase {
    Sprite IconSprite;
    MissionData Data;
  };
  static UIMissionDetailPopUpParam& Param() { return PerRun<UIMissionDetailPopUpParam>(); }

  void Init() override;
  void Show(const UIMissionDetailPopUpParam& parameter);

 private:
  using SCENE_TYPE = API::GetMissionListResponse::SCENE_TYPE;

  void Participate();
  void LeaveMissions();

  SCENE_TYPE _sceneType = SCENE_TYPE::NONE;
};

}  // namespace Trovi
