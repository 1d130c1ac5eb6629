/*
 * Shows a boss event's ranking from data the caller has already fetched; nothing here requests it.
 * Init binds the list and the buttons once, and Show then fills the banner, boss icon, title, own
 * row and list from its parameter. The list must be attached before Show hands it rows.
 */
#include "ar_hunt/boss_event/ui_boss_event_rank_popup.h"

#include "ar_hunt/boss_event/ui_boss_ranking_cell.h"
#include "core/path_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "net/images/url_picture.h"
#include "net/tables/data_table_manager.h"
#include "platform/addresses.h"
#include "platform/configuration.h"
#include "records/tables/battle_tables.h"

namespace Trovi {

void UIBossEventRankPopUp::Init() {
  // Rows of the list and the player's own row go through the same SetData with the same flag, so a
  // change to the cell affects both.
  _ranking.Attach(Child<RecyclingList>("Rank_List"), PathManager::UI_POPUP_PATH + UIBossRankingCell::CELL_PATH,
                  {this, [](UIBossRankingCell& cell, const RankData& row, int) { cell.SetData(row, false); }});
  Child<Button>("Close_Btn")->OnClick.Add(this, &UIBossEventRankPopUp::CloseClick);
  Child<Button>("Reward_Btn")->OnClick.Add(this, &UIBossEventRankPopUp::RewardClick);
}

void UIBossEventRankPopUp::Show(const UIBossEventRankPopUpParam& parameter) {
  UIPopupBase::Show();
  _eventData = parameter.EventData;
  _myRankData = parameter.MyRankData;
  Child<UrlPicture>("Banner_Img")->SetUrl(_eventData.store_logo_big);
  const Ref<Image> bossIcon = Child<Image>("BossIcon_Img");
  // A monster missing from the table leaves the icon's sprite as it was.
  if (const auto* monster = Row<MonsterDataTable>(_eventData.boss_monster_serialno)) {
    bossIcon->SetSprite(SpriteLoaderManager::GetSprite(PathManager::UI_ATLAS_PATH + "UIMonsterIcon/UIMonsterIcon",
                                                       ".png", monster->prefab_name));
  }
  Child<Text>("Title_Text")->SetPlainText(Format(TITLE_TEXT, _eventData.store_name));
  // The player's own row shows its medal too.
  Child("MyRankCell")->GetComponent<UIBossRankingCell>()->SetData(_myRankData, false);
  _ranking.SetRows(parameter.RankDataArray);
}

void UIBossEventRankPopUp::CloseClick() { Close(); }

// The address is looked up in the configuration at each press.
void UIBossEventRankPopUp::RewardClick() { platform::OpenWebPage(Use<platform::Configuration>().Link("boss_rewards")); }

}  // namespace Trovi
