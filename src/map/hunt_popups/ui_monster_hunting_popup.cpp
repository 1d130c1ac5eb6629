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
#include "net/tables/lookups.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"

namespace Trovi {
namespace {

struct BattleTerms {
  uint32_t hp, lp;
  uint16_t seconds;
  uint8_t batteries;
};

// A summoned monster may be a boss, whose terms only the boss table holds: read from the balancing table alone, its
// popup would show no battle at all.
std::optional<BattleTerms> BattleTermsOf(uint64_t serialNo) {
  if (IsBossNumber(serialNo)) {
    const auto* boss = Row<BossMonsterDataTable>(serialNo);
    if (boss) return BattleTerms{boss->hp, boss->lp, boss->gameplaytimevalue, boss->batteryvalue};
  } else if (const auto* monster = Row<MonsterBalancingDataTable>(serialNo)) {
    return BattleTerms{monster->hp, monster->lp, monster->game_play_time_value, monster->battery_value};
  }
  return std::nullopt;
}

}  // namespace

void UIMonsterHuntingPopUp::Init() {
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIMonsterHuntingPopUp::Close);
  Child<Button>("Start_Btn")->OnClick.Add(this, &UIMonsterHuntingPopUp::ClickGameStartButton);
  Child<Button>("TPPlus_Btn")->OnClick.Add([] { ShowPopup<UILPUsageHistoryPopUp>(); });
  Child<Button>("BatteryPlus_Btn")->OnClick.Add([] { BatteryManager::Instance()->ShowBatteryBuyNotice(); });
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Add(this, &UIMonsterHuntingPopUp::UpdateLPPointNBatteryCount);
}

void UIMonsterHuntingPopUp::Show(const UIMonsterHuntingPopUpParam& parameter) {
  UIPopupBase::Show();
  const std::optional<BattleTerms> terms = BattleTermsOf(parameter.SerialNo);
  const MonsterDataTable* kind = MonsterKindOf(parameter.SerialNo);
  // A monster that the tables lack would leave the popup empty and the hunt without its terms.
  if (!terms || !kind) {
    Log::Error(Format("The tables have no monster {0}", parameter.SerialNo));
    Close();
    return ShowNotice("몬스터 정보를 찾을 수 없습니다.");
  }

  _callBack = parameter.CallBack;
  Child<Text>("UsingBattery_Text")->SetText(Format("(  -{0})", terms->batteries));
  Child<Text>("Reward_Text")->SetText(ToString(terms->lp));
  Child<Text>("HP_Text")->SetText(Format("HP : {0}", terms->hp));
  Child<Text>("LimitTime_Text")->SetText(Format("제한시간 : {0}", terms->seconds));
  UpdateLPPointNBatteryCount();
  SetMonsterImage(kind->prefab_name);
}

void UIMonsterHuntingPopUp::ClickGameStartButton() { _callBack.Take()(); }

void UIMonsterHuntingPopUp::UpdateLPPointNBatteryCount() {
  Child<Text>("LPPoint_Text")->SetText(ToString(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), "#,###"));
  Child<Text>("BatteryCount_Text")->SetText(Format("X {0}", BatteryManager::Instance()->Data().battery_quantity));
}

void UIMonsterHuntingPopUp::SetMonsterImage(const std::string& name) {
  const std::string sheet = PathManager::UI_ATLAS_NEW_PATH + "UIMonsterHuntingPopUp/UIMonsterHuntingPopUp";
  const auto image = Child<Image>("Monster_Img");
  image->SetSprite(SpriteLoaderManager::GetSprite(sheet, ".png", MONSTER_IMG_PREFIX + name));
  image->SetNativeSize();
}

}  // namespace Trovi
