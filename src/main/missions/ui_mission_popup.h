#pragma once

#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/ui/recycling_list.h"
#include "records/mission.h"

namespace Trovi {

using MissionData = API::GetMissionListResponse::MissionData;

// The server's missions, each with its progress and one button that joins it or collects its reward.
class UIMissionPopUp final : public UIPopupBase, public ListSource {
 public:
  // The last list received, here or by the red dots.
  static std::vector<MissionData>& MissionList() { return PerRun<std::vector<MissionData>>(); }
  static bool HasWaitingReward();

  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;

  void StartMission(int id);
  void CompleteMission(int id);
  void ResetScroller();

 private:
  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) override { return _cellHeight; }
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;
  void Update() override;

  template <class Api>
  void Send(int id);
  void CompleteMissionListLoad(const API::GetMissionListResponse& reply);
  void SetStatus(int id, int status);
  void UpdateUserInfo();

  Ref<RecyclingList> _list;
  Ref<SceneObject> _spinner;
  float _cellHeight = 0;
};

}  // namespace Trovi
