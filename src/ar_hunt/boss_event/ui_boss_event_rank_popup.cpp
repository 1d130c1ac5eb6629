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
  _list = Child<RecyclingList>("Rank_List");
  _list->SetSource(this);
  _cellHeight = RecyclingList::TemplateSize(PathManager::UI_POPUP_PATH + UIBossRankingCell::CELL_PATH).y;
  Child<Button>("Close_Btn")->OnClick.Add(this, &UIBossEventRankPopUp::CloseClick);
  Child<Button>("Reward_Btn")->OnClick.Add(this, &UIBossEventRankPopUp::RewardClick);
}

void UIBossEventRankPopUp::Show(const UIBossEventRankPopUpParam& parameter) {
  UIPopupBase::Show();
  _eventData = parameter.EventData;
  _rankDataArray = parameter.RankDataArray;
  _myRankData = parameter.MyRankData;
  Child<UrlPicture>("Banner_Img")->SetUrl(_eventData.store_logo_big);
  const Ref<Image> bossIcon = Child<Image>("BossIcon_Img");
  if (const auto* monster = Row<MonsterDataTable>(_eventData.boss_monster_serialno)) {
    bossIcon->SetSprite(SpriteLoaderManager::GetSprite(PathManager::UI_ATLAS_PATH + "UIMonsterIcon/UIMonsterIcon",
                                                       ".png", monster->prefab_name));
  }
  Child<Text>("Title_Text")->SetPlainText(Format(TITLE_TEXT, _eventData.store_name));
  // The player's own row shows its medal too.
  Child("MyRankCell")->GetComponent<UIBossRankingCell>()->SetData(_myRankData, false);
  Child("Empty_Obj")->SetActive(_rankDataArray.empty());
  _list->Reload();
  _list->JumpTo(0);
}

void UIBossEventRankPopUp::CloseClick() { Close(); }

void UIBossEventRankPopUp::RewardClick() { platform::OpenWebPage(Use<platform::Configuration>().Link("boss_rewards")); }

int UIBossEventRankPopUp::GetNumberOfCells(RecyclingList&) { return static_cast<int>(_rankDataArray.size()); }

float UIBossEventRankPopUp::GetCellViewSize(RecyclingList&, int) { return _cellHeight; }

Ref<Component> UIBossEventRankPopUp::GetCellView(RecyclingList& list, int dataIndex) {
  const auto cell = list.TakeCell<UIBossRankingCell>(PathManager::UI_POPUP_PATH + UIBossRankingCell::CELL_PATH);
  cell->SetData(_rankDataArray.at(static_cast<size_t>(dataIndex)), false);
  return cell;
}

}  // namespace Trovi
