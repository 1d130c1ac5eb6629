#include "ar_hunt/ranking/boss_ranking_panel.h"

#include "ar_hunt/boss_event/ui_boss_ranking_cell.h"
#include "core/path_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/text.h"
#include "main/events/event_status_check_manager.h"

namespace Trovi {
namespace {

const API::GetBossEventListResponse* BossEvents() { return EventStatusCheckManager::Instance()->BossEventListData(); }

// Before the event status has come there is no status to read: the tab then shows no event, as while none runs.
bool BossEventRuns() {
  const auto* status = EventStatusCheckManager::Instance()->StatusData();
  return status && status->boss_monster_event_status == 1;
}

// The event at that place of the list, if there is one.
const API::GetBossEventListResponse::EventData* EventAt(int eventIdx) {
  const auto* events = BossEvents();
  if (!events || eventIdx < 0 || eventIdx >= static_cast<int>(events->event_data.size())) return nullptr;
  return &events->event_data[static_cast<size_t>(eventIdx)];
}

}  // namespace

BossRankingPanel::~BossRankingPanel() = default;

void BossRankingPanel::Awake() {
  RankingPopUpPanelBase::Awake();
  _myRankingCell = _myPanel->Child("UIBossRankingCell")->Require<UIBossRankingCell>();
  _rows.Attach(_scroller, PathManager::UI_POPUP_PATH + UIBossRankingCell::CELL_PATH,
               {this, [](UIBossRankingCell& cell, const RankData& row, int) { cell.SetData(row, false); }});
  _bossSelectDropdown = _myPanel->Child<DropDown>("BossSelect_Dropdown");
  _bossSelectDropdown->OnValueChanged.Add(this, &BossRankingPanel::ClickDropdownOption);
  _eventEmptyObj = _myPanel->Child("EmptyIcon_Img");
  _eventEmptyText = _eventEmptyObj->GetComponentInChildren<Text>();
}

void BossRankingPanel::SetActivePanel(bool value) {
  RankingPopUpPanelBase::SetActivePanel(value);
  if (!value) return;
  _titleText->SetText(TITLE);
  RequestBossRankingList(_curEventDatIdx);
  RefreshScroller();
  SetDropdownOption();
}

const std::vector<BossRankingPanel::RankData>* BossRankingPanel::HeldRows(int eventIdx) const {
  const auto held = _bossRankingDataDic.find(eventIdx);
  return held == _bossRankingDataDic.end() ? nullptr : &held->second;
}

void BossRankingPanel::RequestBossRankingList(int eventIdx) {
  if (!BossEvents()) {
    _myRankingCell->Object()->SetActive(false);
    return;
  }
  if (const auto* held = HeldRows(eventIdx); held && !held->empty()) return;
  const auto* event = EventAt(eventIdx);
  if (!event) return;
  auto& request = _requests[eventIdx];
  if (!request) request = std::make_unique<Call<API::GetBossEventRankList>>();
  request->RequestData().boss_evt_no = event->boss_evt_no;
  request->CompleteMsg = {this, [this, eventIdx](const API::GetBossEventRankListResponse& response) {
                            CompleteGetBossEventRankList(eventIdx, response);
                          }};
  request->Request();
}

// Kept under the event that was asked for, not under the one chosen when the answer comes: filed under the choice, a
// ranking asked for before the player chose another event would be shown, and kept, as that other event's.
void BossRankingPanel::CompleteGetBossEventRankList(int eventIdx, const API::GetBossEventRankListResponse& response) {
  _bossRankingDataDic[eventIdx] = response.ranking_data;
  _myrankingDataDic[eventIdx] = response.my_ranking_data;
  if (eventIdx != _curEventDatIdx) return;
  ShowMyRanking(eventIdx);
  RefreshScroller();
}

void BossRankingPanel::ShowMyRanking(int eventIdx) {
  const auto mine = _myrankingDataDic.find(eventIdx);
  if (mine == _myrankingDataDic.end()) return;
  _myRankingCell->SetData(mine->second, true);
  _myRankingCell->Object()->SetActive(true);
}

void BossRankingPanel::SetDropdownOption() {
  const int selected = _bossSelectDropdown->Value();
  if (!BossEventRuns()) {
    _bossSelectDropdown->SetOptions({NO_EVENT_OPTION});
    // Disabled, the drop-down is drawn in its grey, muted look.
    _bossSelectDropdown->SetInteractable(false);
    return;
  }
  const auto* events = BossEvents();
  if (!events) {
    _bossSelectDropdown->ClearOptions();
    return;
  }
  std::vector<std::string> options;
  for (const auto& event : events->event_data) options.push_back(event.store_name);
  _bossSelectDropdown->SetOptions(options);
  _bossSelectDropdown->SetValueWithoutNotify(std::min(selected, static_cast<int>(options.size()) - 1));
  _bossSelectDropdown->SetInteractable(true);
}

void BossRankingPanel::ClickDropdownOption(int eventIdx) {
  if (eventIdx == _curEventDatIdx) return;
  _curEventDatIdx = eventIdx;
  RequestBossRankingList(eventIdx);
  ShowMyRanking(eventIdx);
  RefreshScroller();
}

void BossRankingPanel::Refill() {
  const auto* held = HeldRows(_curEventDatIdx);
  const auto* event = EventAt(_curEventDatIdx);
  // Hidden first: the sign left by the event shown before would otherwise speak for one whose rows have not come.
  _eventEmptyObj->SetActive(false);
  if (!BossEventRuns()) {
    // With no event running there are no rows and no own row.
    _myRankingCell->Object()->SetActive(false);
    return _rows.SetRows({});
  }
  if (!held || !event) return _rows.SetRows({});
  if (event->status != "ING") {
    _eventEmptyObj->SetActive(true);
    _eventEmptyText->SetText(NOT_STARTED_TEXT);
    return _rows.SetRows({});
  }
  if (held->empty()) {
    _eventEmptyObj->SetActive(true);
    _eventEmptyText->SetText(NO_RANKING_TEXT);
  }
  _rows.SetRows(*held);
}

}  // namespace Trovi
