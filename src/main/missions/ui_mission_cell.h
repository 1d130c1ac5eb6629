#pragma once

#include "engine/scene/resources.h"
#include "main/missions/ui_mission_popup.h"

namespace Trovi {

// One row of the mission list.
class UIMissionCell final : public UIBase {
 public:
  enum class MISSION_TYPE { NONE_PARTICIPATE_TYPE, PROCEEDING_TYPE, GET_REWARDED_TYPE, COMPELETE_TYPE };

  static constexpr char PARTICIPATE[] = "참여 하기";
  static constexpr char PROCEEDING[] = "진행중";
  static constexpr char GET_REWARDED[] = "보상받기\n(미션완료)";
  static constexpr char COMPELETE[] = "보상완료";

  static MISSION_TYPE TypeOf(const MissionData& mission);

  // Without an icon, the cell shows its default one.
  void SetData(const MissionData& mission, Ref<UIMissionPopUp> popup, const Sprite& icon);

 private:
  void Awake() override;
  void ShowProgress();
  void ClickAction();
  void ClickMoreInfo();

  MissionData _mission;
  MISSION_TYPE _missionType = MISSION_TYPE::NONE_PARTICIPATE_TYPE;
  Ref<UIMissionPopUp> _popup;
};

}  // namespace Trovi
