#include "ar_games/basketball/ui_basket_ball_ranking_popup.h"

#include "api/game_actions.h"
#include "api/mini_game.h"
#include "ar_hunt/boss_event/ui_boss_ranking_cell.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "main/battery/battery_manager.h"
#include "net/command/web_net_manager.h"
#include "platform/addresses.h"
#include "platform/configuration.h"
#include "shop/boxes/rewarded_ad_manager.h"
#include "shop/boxes/ui_ad_notice_popup.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"

namespace Trovi {

// The row.

void UIBasketBallRankingCell::Awake() {
  UIBase::Awake();
  const std::string sheet = PathManager::UI_ATLAS_NEW_PATH + CELL_PATH;
  for (size_t i = 0; i < _rankSpriteArray.size(); ++i) {
    _rankSpriteArray[i] = SpriteLoaderManager::GetSprite(sheet, ".png", RANK_PREFIX + std::to_string(i + 1));
  }
}

void UIBasketBallRankingCell::SetTexts(const RankingData& data) {
  // The server sends every row's login e-mail address; shown whole, the ranking would hand each player the others'.
  Child<Text>("Id_Text")->SetPlainText(UIBossRankingCell::IdText(data.mb_id, PlayerInfo::GetInstnace()->_s_id()));
  Child<Text>("NickName_Text")->SetPlainText(data.mb_nick);
  Child<Text>("Score_Text")->SetPlainText(Format("{0:#,###}", data.score));
}

void UIBasketBallRankingCell::SetData(const RankingData& data) {
  SetTexts(data);
  // The tab lists every ranked player: past the medals a row writes its place, or the medal's room would stand empty.
  Child<Text>("MyRank_Text")->SetPlainText(HasMedal(data.ranking) ? "" : Format("{0:#,###}", data.ranking));
  SetRankImage(false, data.ranking);
}

void UIBasketBallRankingCell::SetMyData(const MyRankingData& myRankingData) {
  SetTexts(myRankingData);
  Child<Text>("MyRank_Text")->SetPlainText(Format("{0:#,###}", myRankingData.ranking));
  SetRankImage(true, myRankingData.ranking);
}

bool UIBasketBallRankingCell::HasMedal(int ranking) const {
  return ranking >= 1 && ranking <= static_cast<int>(_rankSpriteArray.size());
}

void UIBasketBallRankingCell::SetRankImage(bool mine, int ranking) {
  Child("MyRanking_Panel")->SetActive(mine);
  const Ref<Image> medal = Child<Image>("Rank_Img");
  const bool medalled = !mine && HasMedal(ranking);
  medal->Object()->SetActive(medalled);
  if (medalled) medal->SetSprite(_rankSpriteArray.at(static_cast<size_t>(ranking - 1)));
}

// The popup.

std::vector<UIBasketBallRankingPopUp::RankingData> UIBasketBallRankingPopUp::TopRows(
    const std::vector<RankingData>& rows) {
  std::vector<RankingData> top;
  for (const RankingData& row : rows) {
    if (top.size() == MAX_RANK) break;
    if (row.ranking >= 1 && row.ranking <= static_cast<int>(MAX_RANK)) top.push_back(row);
  }
  return top;
}

std::string UIBasketBallRankingPopUp::Duration(const API::GetBasketballRankingResponse& ranking) {
  return ranking.start_date + " ~ " + ranking.end_date;
}

std::string UIBasketBallRankingPopUp::MyScoreText(const API::GetBasketballRankingResponse::MyRankingData& mine) {
  return mine.ranking == 0 ? "참여 이력 없음" : Format("{0:#,###}", mine.score);
}

void UIBasketBallRankingPopUp::Init() {
  Child(TUTORIAL_TEXT)->SetActive(false);
  Child<Button>(URL_BUTTON)->OnClick.Add(this, [] {
    platform::OpenWebPage(Use<platform::Configuration>().Link("basketball_article"));
  });
  _topRanks.Attach(Child<RecyclingList>("Rank_List"), PathManager::UI_POPUP_PATH + UIBasketBallRankingCell::CELL_PATH);
  Child<Button>("Close_Btn")->OnClick.Add(this, [this] { Close(); });
  Child<Button>("Start_Btn")->OnClick.Add(this, &UIBasketBallRankingPopUp::ClickStartButton);
  Child<Button>("TPPlus_Btn")->OnClick.Add(this, [] { ShowPopup<UILPUsageHistoryPopUp>(); });
  Child<Button>("BatteryPlus_Btn")->OnClick.Add(this, [] { BatteryManager::Instance()->ShowBatteryBuyNotice(); });
  _playerChanges.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this, &UIBasketBallRankingPopUp::UserDataUpdate);
  UserDataUpdate();
}

void UIBasketBallRankingPopUp::Show(const UIBasketBallRankingPopUpParm& parameter) {
  UIPopupBase::Show();
  const API::GetBasketballRankingResponse& ranking = parameter.RankingData;
  // The reply's own period: only one opener copies its dates into the record, so the others would show stale ones.
  Child<Text>("Duration_Text")->SetPlainText(Duration(ranking));
  SetMyRankingUI(ranking.my_ranking_data);
  _topRanks.SetRows(TopRows(ranking.ranking_data));
  UpdateBatteryNLpPointUI();
}

void UIBasketBallRankingPopUp::SetMyRankingUI(const API::GetBasketballRankingResponse::MyRankingData& mine) {
  Child<Text>("MyRanking_Text")->SetPlainText(std::to_string(mine.ranking));
  Child<Text>("MyNickname_Text")->SetPlainText(mine.mb_nick);
  Child<Text>("MyID_Text")->SetPlainText(mine.mb_id);
  Child<Text>("MyScore_Text")->SetPlainText(MyScoreText(mine));
}

void UIBasketBallRankingPopUp::UpdateBatteryNLpPointUI() {
  Child<Text>("LPPoint_Text")->SetPlainText(Format("{0:#,###}", PlayerInfo::GetInstnace()->_i_haveLeafletPoint()));
  Child<Text>("BatteryCount_Text")
      ->SetPlainText("X" + std::to_string(BatteryManager::Instance()->Data().battery_quantity));
}

void UIBasketBallRankingPopUp::UserDataUpdate() {
  Child<Text>("ParticipationCnt_Text")
      ->SetPlainText(Format("참여 가능 횟수 : {0}", PlayerInfo::GetInstnace()->DailyBaketBallParticipationCount()));
}

void UIBasketBallRankingPopUp::ClickStartButton() {
  if (!IsBasketball()) return;
  auto& notice = UIADNoticePopUp::Param();
  notice.Message = AD_NOTICE;
  notice.ShowProbabiltyBtn = false;
  notice.WatchADCallback = {
      this, [this] {
        RewardedAdManager::Instance()->ShowRewardedAd({this, &UIBasketBallRankingPopUp::ADScomplete});
      }};
  ShowPopup<UIADNoticePopUp>(notice);
}

void UIBasketBallRankingPopUp::ADScomplete() {
  PlayARGame();
  Close();
}

void ShowBasketBallRankingPopUp() {
  auto& api = GetApi<API::GetBasketballRanking>();
  api.CompleteMsg = [](const API::GetBasketballRankingResponse& ranking) {
    auto& param = UIBasketBallRankingPopUp::Param();
    param.RankingData = ranking;
    ShowPopup<UIBasketBallRankingPopUp>(param);
  };
  api.Request();
}

}  // namespace Trovi
