/*
 * Shows a monster's battle terms and picture beside the player's points and batteries. Show looks
 * the serial number up in the tables and fills the popup only when both lookups succeed; otherwise
 * it closes with a notice. The start button runs the opener's action, and a change in the player's
 * info refreshes the two balances.
 */
#include "map/hunt_popups/ui_monster_hunting_popup.h"

#include <optional>

#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "main/battery/battery_manager.h"
#include "net/tables/data_table_manager.h"
#include "net/tables/lookups.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"

namespace Trovi {
namespace {

// The common form of a row from either table, whose fields have different names, such as
// gameplaytimevalue and game_play_time_value.
struct BattleTerms {
  uint32_t hp, lp;
  uint16_t seconds;
  uint8_t batteries;
};

// A summoned monster may be a boss, whose terms only the boss table holds: read from the balancing table alone, its
// popup would show no battle at all.
std::optional<BattleTerms> BattleTermsOf(uint64_t serialNo, const DataTableList* balancing) {
  // The number alone decides which table is read. A boss that its table lacks gives no terms and
  // is not sought in the balancing table; a null balancing list counts as a missing row.
  if (IsBossNumber(serialNo)) {
    const auto* boss = Row<BossMonsterDataTable>(serialNo);
    if (boss) return BattleTerms{boss->hp, boss->lp, boss->gameplaytimevalue, boss->batteryvalue};
  } else if (const auto* monster =
                 balancing ? static_cast<const MonsterBalancingDataTable*>(balancing->Get(serialNo)) : nullptr) {
    return BattleTerms{monster->hp, monster->lp, monster->game_play_time_value, monster->battery_value};
  }
  return std::nullopt;
}

}  // namespace

void UIMonsterHuntingPopUp::Init() {
  _hpText = Child<Text>("HP_Text");
  _limitTimeText = Child<Text>("LimitTime_Text");
  _rewardText = Child<Text>("Reward_Text");
  _usingBatteryText = Child<Text>("UsingBattery_Text");
  _lpPointText = Child<Text>("LPPoint_Text");
  _batteryCountText = Child<Text>("BatteryCount_Text");
  _backBtn = Child<Button>("Back_Btn");
  _startBtn = Child<Button>("Start_Btn");
  _tpPlusBtn = Child<Button>("TPPlus_Btn");
  _batteryPlusBtn = Child<Button>("BatteryPlus_Btn");
  _monsterImg = Child<Image>("Monster_Img");

  _backBtn->OnClick.Add(this, &UIMonsterHuntingPopUp::Close);
  _startBtn->OnClick.Add(this, &UIMonsterHuntingPopUp::ClickGameStartButton);
  _tpPlusBtn->OnClick.Add([] { ShowPopup<UILPUsageHistoryPopUp>(); });
  _batteryPlusBtn->OnClick.Add([] { BatteryManager::Instance()->ShowBatteryBuyNotice(); });
  // The handler writes to text fields bound above, so it is added after them.
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Add(this, &UIMonsterHuntingPopUp::UpdateLPPointNBatteryCount);
  _monsterBalancingDataTable_List =
      DataTableManager::Instance()->GetDataTableList(MonsterBalancingDataTable::kTable.name);
}

void UIMonsterHuntingPopUp::Show(const UIMonsterHuntingPopUpParam& parameter) {
  UIPopupBase::Show();
  _callBack = parameter.CallBack;
  _errorCallback = parameter.ErrorCallback;
  _serialNo = parameter.SerialNo;
  const std::optional<BattleTerms> terms = BattleTermsOf(_serialNo, _monsterBalancingDataTable_List);
  const MonsterDataTable* kind = MonsterKindOf(_serialNo);
  // A monster that the tables lack would leave the popup empty and the hunt without its terms.
  if (!terms || !kind) {
    Log::Error(Format("The tables have no monster {0}", _serialNo));
    Close();
    return ShowNotice("몬스터 정보를 찾을 수 없습니다.");
  }

  _usingBatteryText->SetText(Format("(  -{0})", terms->batteries));
  _rewardText->SetText(ToString(terms->lp));
  _hpText->SetText(Format("HP : {0}", terms->hp));
  _limitTimeText->SetText(Format("제한시간 : {0}", terms->seconds));
  // Filled on opening too, so that the balances do not wait for the next change.
  UpdateLPPointNBatteryCount();
  SetMonsterImage(kind->prefab_name);
}

// Take removes the action before it runs, so a second press cannot start the same hunt again; the
// next Show sets a new one.
void UIMonsterHuntingPopUp::ClickGameStartButton() { _callBack.Take()(); }

void UIMonsterHuntingPopUp::UpdateLPPointNBatteryCount() {
  // The pattern groups thousands, so 12500 reads 12,500.
  _lpPointText->SetText(ToString(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), "#,###"));
  _batteryCountText->SetText(Format("X {0}", BatteryManager::Instance()->Data().battery_quantity));
}

void UIMonsterHuntingPopUp::SetMonsterImage(const std::string& name) {
  const std::string sheet = PathManager::UI_ATLAS_NEW_PATH + "UIMonsterHuntingPopUp/UIMonsterHuntingPopUp";
  // The sprite's name is the prefix plus the prefab name, so a prefab named Wolf needs a sprite
  // named Monster_Wolf in this sheet.
  _monsterImg->SetSprite(SpriteLoaderManager::GetSprite(sheet, ".png", MONSTER_IMG_PREFIX + name));
  // Comes after the sprite is set, because the size is taken from it.
  _monsterImg->SetNativeSize();
}

}  // namespace Trovi
