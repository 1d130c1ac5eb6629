/*
 * Draws one row of a boss ranking from a server record. Awake loads the medal sprites; SetData
 * then keeps the record and the own-row flag, lets SetRankingImg choose between a medal and the
 * own-row panel, and writes the texts, passing score and id through the two static formatters.
 */
#include "ar_hunt/boss_event/ui_boss_ranking_cell.h"

#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Trovi {

std::string UIBossRankingCell::ScoreText(uint64_t score) { return Format("{0:#,###}", score); }

// The server sends every row's login e-mail address; shown whole, the ranking would hand each player the others'.
std::string UIBossRankingCell::IdText(const std::string& mbId, const std::string& myId) {
  if (mbId.empty() || mbId == myId) return mbId;
  // Without an "@", find gives npos: substr then takes the whole id as the name and the domain
  // stays empty, so "abcdef" shows as "abc***" and "abcdef@x" as "abc***@x".
  const size_t at = mbId.find('@');
  const std::string name = mbId.substr(0, at);
  const std::string domain = at == std::string::npos ? "" : mbId.substr(at);
  return Substring(name, 0, 3) + "***" + domain;
}

void UIBossRankingCell::Awake() {
  const std::string sheet = PathManager::UI_ATLAS_NEW_PATH + "UIBossRankingCell/UIBossRankingCell";
  for (size_t i = 0; i < _rankImgArray.size(); ++i) {
    _rankImgArray[i] = SpriteLoaderManager::GetSprite(sheet, ".png", Format("Rank_{0}", i + 1));
  }
}

void UIBossRankingCell::SetData(const API::GetBossEventRankListResponse::RankData& rankData, bool myRanking) {
  _rankData = rankData;
  _myRanking = myRanking;
  // Reads _rankData and _myRanking, so both must be set first.
  SetRankingImg();
  const bool ranked = rankData.ranking != 0;
  Child("Score_Text")->SetActive(ranked);
  Child("EmptyText_Text")->SetActive(!ranked);
  Child<Text>("MyRank_Text")->SetPlainText(ranked ? std::to_string(rankData.ranking) : "...");
  Child<Text>("Score_Text")->SetPlainText(ScoreText(rankData.score));
  Child<Text>("Id_Text")->SetPlainText(IdText(rankData.mb_id, PlayerInfo::GetInstnace()->_s_id()));
  Child<Text>("NickName_Text")->SetPlainText(rankData.mb_nick);
}

void UIBossRankingCell::SetRankingImg() {
  const Ref<Image> medal = Child<Image>("Rank_Img");
  Child("MyRanking_Panel")->SetActive(_myRanking);
  // Rank 0 means unranked and has to fail here, before 1 is taken off for the index; ranks 1 to 3
  // use sprites 0 to 2.
  const bool medalled = !_myRanking && _rankData.ranking >= 1 && _rankData.ranking <= _rankImgArray.size();
  medal->Object()->SetActive(medalled);
  if (medalled) medal->SetSprite(_rankImgArray.at(_rankData.ranking - 1));
}

}  // namespace Trovi
