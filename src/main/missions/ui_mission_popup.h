#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/scene/resources.h"
#include "engine/ui/list_rows.h"
#include "records/mission.h"

namespace Trovi {

using MissionData = API::GetMissionListResponse::MissionData;
class UIMissionCell;

// The server's missions, each with its progress and one button that joins it or collects its reward.
class UIMissionPopUp final : public UIPopupBase {
 public:
  // The last list received, here or by the red dots.
  static std::vector<MissionData>& MissionList() { return PerRun<std::vector<MissionData>>(); }
  static bool HasWaitingReward();

  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;

  void StartMission(int id);
  void CompleteMission(int id);
  // Shows MissionList() as it stands.
  void ResetScroller();

 private:
  using SCENE_TYPE = API::GetMissionListResponse::SCENE_TYPE;

  template <class Api>
  void Send(int id);
  void CompleteMissionListLoad(const API::GetMissionListResponse& reply);
  void SetStatus(int id, int status);
  void UpdateUserInfo();
  void LoadIcons();
  Sprite IconOf(SCENE_TYPE sceneType) const;

  ListRows<MissionData, UIMissionCell> _missions;
  Ref<SceneObject> _emptyText;
  // One per scene type, NONE to FOLLOWING_FOLLOWER.
  std::array<Sprite, 8> _icons;
  std::map<SCENE_TYPE, Sprite> _iconMap;
};

}  // namespace Trovi
