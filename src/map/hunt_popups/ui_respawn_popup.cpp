/*
 * Two popups about the summoned monsters: one sells an early respawn, the other tells how many
 * have been caught. The first finds the day's next price in Show, checks the balance in ClickYes
 * and passes on a request with an action to run on the server's grant; only that action changes
 * the phone's balance and count. The second reads the response kept by the map's data controller
 * and closes at once when there is none.
 */
#include "map/hunt_popups/ui_respawn_popup.h"

#include <algorithm>

#include "api/hunt.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "map/data/map_request_data_controller.h"
#include "map/popup/ui_map_popup.h"
#include "net/command/web_net_manager.h"
#include "net/tables/data_table_manager.h"
#include "records/hunt.h"
#include "records/tables/daily_tables.h"

namespace Trovi {
namespace {

// A reference into the player's record, so the increment after a grant is what the next Show
// reads.
uint8_t& RespawnsUsedToday() { return PlayerInfo::GetInstnace()->MyInfo().daily_direct_respawn_cnt; }

// The server has granted the respawn and charged for it once, so the phone's copies follow. Charged on the phone alone,
// before the answer, a respawn that the server refuses or never hears of would cost the player points for nothing.
void CountRespawn(uint32_t price) {
  auto& player = *PlayerInfo::GetInstnace();
  ShowNotice(UIRespawnPopUp::RESPAWNED);
  // At a price of 300, a balance of 1000 becomes 700 and one of 200 becomes 0.
  const uint64_t points = player._i_haveLeafletPoint();
  // Points spent while the refetch ran would make the unsigned balance wrap to a huge figure; it stops at none.
  player.SetHaveLeafletPoint(points >= price ? points - price : 0);
  ++RespawnsUsedToday();
}

}  // namespace

bool UIRespawnPopUp::MonstersComing() {
  return MapRequestDataController::IsRespawnMonsterRefresh() || GetApi<API::RenewalMonsterPosition>().IsInFlight();
}

void UIRespawnPopUp::Init() {
  _yesBtn = Child<Button>(YES_BTN);
  _yesBtn->OnClick.Add(this, &UIRespawnPopUp::ClickYes);
  Child<Button>(NO_BTN)->OnClick.Add(this, &UIRespawnPopUp::ClickNo);
  _yesBtnImg = _yesBtn->Child<Image>("Coin_Img");
  _price = _yesBtn->Child<Text>(PRICE_TEXT);
  _respawnNum = _yesBtn->Child<Text>(NUMBER_OF_CHARGES_TEXT);
  _warninText = Child<Text>(WARNING_TEXT);
  // The template must be read before Show writes over it, or its placeholder would be gone by the
  // second opening.
  _originWarningMsg = _warninText->Value();
  // The table has one row for each paid respawn of a day, so its size is the daily limit.
  _maxRespawnCnt = static_cast<int32_t>(Rows<DailyRespawnLPDataTable>().size());
}

void UIRespawnPopUp::Show(const UIRespawnPopUpParam& parameter) {
  UIPopupBase::Show();
  _parent = parameter.Parent;
  _dataController = parameter.DataController;
  const int used = RespawnsUsedToday();
  _warninText->SetText(Format(_originWarningMsg, _maxRespawnCnt));
  _respawnNum->SetText(Format(COUNT_FORMAT, used, _maxRespawnCnt));
  // Rows are keyed from 1: with 2 of 5 used the third is read, and with 5 used the null row marks
  // the day as sold out.
  _dailyRespawnLPDataTable = used < _maxRespawnCnt ? Row<DailyRespawnLPDataTable>(used + 1) : nullptr;
  _yesBtn->SetInteractable(_dailyRespawnLPDataTable != nullptr && (_parent || _dataController));
  // With the day's respawns used up the button's picture goes grey with it.
  _yesBtnImg->SetGrey(_dailyRespawnLPDataTable == nullptr);
  _price->SetText(_dailyRespawnLPDataTable ? ToString(_dailyRespawnLPDataTable->need_lp, "#,###") : "");
}

void UIRespawnPopUp::ClickYes() {
  // The same conditions that enable the button, tested again before the row is read.
  if (!_dailyRespawnLPDataTable || (!_parent && !_dataController)) return;
  const uint32_t price = _dailyRespawnLPDataTable->need_lp;
  if (PlayerInfo::GetInstnace()->_i_haveLeafletPoint() < price) return ShowNotice(NOT_ENOUGH_POINTS);
  // The price is captured by value and the action is not tied to this popup, which is hidden
  // before the answer comes.
  const Action respawned = Action::Unowned([price] { CountRespawn(price); });
  // The map popup takes precedence when both targets are given.
  if (_parent) {
    _parent->ReqeustRandomMonster(respawned);
  } else {
    _dataController->RequestRandomMonsterData(true, respawned);
  }
  HidePopup<UIRespawnPopUp>();
}

void UIRespawnPopUp::ClickNo() { HidePopup<UIRespawnPopUp>(); }

void UIRespawnPopUp::Update() {
  // Once regeneration is due the monsters come without payment, so the offer is withdrawn.
  if (MapRequestDataController::IsRespawnMonsterRefresh()) HidePopup<UIRespawnPopUp>();
}

void UILPBonusPopUp::Init() {
  Child<Button>(NO_BTN)->OnClick.Add(this, &UILPBonusPopUp::ClickNo);
  const auto group = Child(SLIDER_GROUP);
  _slider = group->GetComponentInChildren<Slider>();
  _bonusText = group->GetComponentInChildren<Text>();
  // Kept for the same reason as the warning text above: Show replaces it with figures.
  _bonusOriginText = _bonusText->Value();
}

void UILPBonusPopUp::ClickNo() { HidePopup<UILPBonusPopUp>(); }

void UILPBonusPopUp::Show() {
  UIPopupBase::Show();
  const auto* held = MapRequestDataController::RenewalMonsterPositionResponse();
  if (!held) return HidePopup<UILPBonusPopUp>();
  const auto& monsters = held->summon_random_monster;
  // A status of 2 is what counts as caught.
  const auto caught = std::ranges::count_if(monsters, [](const auto& monster) { return monster.is_status == 2; });
  _bonusText->SetText(Format(_bonusOriginText, caught, monsters.size()));
  // Three caught of ten gives 0.3; an empty list gives 0 rather than a division by zero.
  _slider->SetNormalizedValue(monsters.empty() ? 0 : static_cast<float>(caught) / static_cast<float>(monsters.size()));
}

}  // namespace Trovi
