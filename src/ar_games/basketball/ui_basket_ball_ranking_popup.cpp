/*
 * Shows the basketball ranking and leads from it into the game. ShowBasketBallRankingPopUp
 * requests the ranking, and the answer fills the popup's parameter and opens it. Init binds the
 * child controls; Show then copies the answer into the popup and fills the texts and the list,
 * whose rows UIBasketBallRankingCell draws. The start button leads through a notice and an advert
 * to ADScomplete, which starts the game and closes the popup. Init has to run before Show, because
 * Show writes through the references that Init finds.
 */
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
  _idText = Child<Text>("Id_Text");
  _nicknameText = Child<Text>("NickName_Text");
  _scoreText = Child<Text>("Score_Text");
  _rankImg = Child<Image>("Rank_Img");
  _myRankingPanel = Child("MyRanking_Panel");
  _myRankingText = Child<Text>("MyRank_Text");
  const std::string sheet = PathManager::UI_ATLAS_NEW_PATH + CELL_PATH;
  // Sprite names count from 1 and the array from 0, so index 0 holds Rank_1 and index 2 holds
  // Rank_3; SetRankImage relies on this shift.
  for (size_t i = 0; i < _rankSpriteArray.size(); ++i) {
    _rankSpriteArray[i] = SpriteLoaderManager::GetSprite(sheet, ".png", RANK_PREFIX + std::to_string(i + 1));
  }
}

void UIBasketBallRankingCell::SetTexts(const RankingData& data) {
  // The server sends every row's login e-mail address; shown whole, the ranking would hand each player the others'.
  _idText->SetPlainText(UIBossRankingCell::IdText(data.mb_id, PlayerInfo::GetInstnace()->_s_id()));
  _nicknameText->SetPlainText(data.mb_nick);
  _scoreText->SetPlainText(Format("{0:#,###}", data.score));
}

void UIBasketBallRankingCell::SetData(const std::optional<RankingData>& data,
                                      const std::optional<MyRankingData>& myRankingData) {
  // Both entries are stored even when empty, so a cell that is filled again forgets its earlier
  // row. If both were given, the player's own entry would be written last and win.
  _rankingData = data;
  _myRankingData = myRankingData;
  if (data) SetTexts(*data);
  if (myRankingData) {
    _myRankingText->SetPlainText(Format("{0:#,###}", myRankingData->ranking));
    SetTexts(*myRankingData);
  }
  // Comes last because it reads the two stored entries, not the arguments.
  SetRankImage();
}

// Guards the array lookup in SetRankImage: places 1 to 3 pass, 0 and 4 do not.
bool UIBasketBallRankingCell::HasMedal(int ranking) const {
  return ranking >= 1 && ranking <= static_cast<int>(_rankSpriteArray.size());
}

void UIBasketBallRankingCell::SetRankImage() {
  const bool mine = _myRankingData.has_value();
  _myRankingPanel->SetActive(mine);
  // The player's own entry gets its panel and no medal, even at place 1. A list row at place 2
  // shows the sprite at index 1, and a place without a medal hides the image, so a sprite from an
  // earlier filling does not stay visible.
  const bool medalled = !mine && _rankingData && HasMedal(_rankingData->ranking);
  _rankImg->Object()->SetActive(medalled);
  if (medalled) _rankImg->SetSprite(_rankSpriteArray.at(static_cast<size_t>(_rankingData->ranking - 1)));
}

// The popup.

std::vector<UIBasketBallRankingPopUp::RankingData> UIBasketBallRankingPopUp::TopRows(
    const std::vector<RankingData>& rows) {
  std::vector<RankingData> top;
  for (const RankingData& row : rows) {
    // Ties can put more than three rows within places 1 to 3: of the places 1, 2, 2, 3 the first
    // three rows are kept and the last is dropped.
    if (top.size() == MAX_RANK) break;
    if (row.ranking >= 1 && row.ranking <= static_cast<int>(MAX_RANK)) top.push_back(row);
  }
  return top;
}

std::string UIBasketBallRankingPopUp::Duration(const UIBasketBallRankingPopUpParm& parameter) {
  return parameter.StartDate + " ~ " + parameter.EndDate;
}

std::string UIBasketBallRankingPopUp::MyScoreText(const API::GetBasketballRankingResponse::MyRankingData& mine) {
  // Place 0 means that the player has no entry, so the text says so whatever the score holds;
  // place 5 with 1234 points gives "1,234".
  return mine.ranking == 0 ? "참여 이력 없음" : Format("{0:#,###}", mine.score);
}

void UIBasketBallRankingPopUp::Init() {
  _lpPointText = Child<Text>("LPPoint_Text");
  _batteryCountText = Child<Text>("BatteryCount_Text");
  _startBtn = Child<Button>("Start_Btn");
  _closeBtn = Child<Button>("Close_Btn");
  _myRankingText = Child<Text>("MyRanking_Text");
  _myNicknameText = Child<Text>("MyNickname_Text");
  _myIDText = Child<Text>("MyID_Text");
  _myScoreText = Child<Text>("MyScore_Text");
  _participationCntText = Child<Text>("ParticipationCnt_Text");
  _tpPlusBtn = Child<Button>("TPPlus_Btn");
  _batteryPlusBtn = Child<Button>("BatteryPlus_Btn");
  _durationText = Child<Text>("Duration_Text");
  _tutorialText = Child(TUTORIAL_TEXT);
  _tutorialText->SetActive(false);
  Child<Button>(URL_BUTTON)->OnClick.Add(this, [] {
    platform::OpenWebPage(Use<platform::Configuration>().Link("basketball_article"));
  });
  // FillRow passes no entry of the player's own, so the list's rows keep that panel hidden.
  _scroller.Attach(Child<RecyclingList>("Rank_List"), PathManager::UI_POPUP_PATH + UIBasketBallRankingCell::CELL_PATH,
                   decltype(_scroller)::Fill::Unowned(&UIBasketBallRankingCell::FillRow));
  _closeBtn->OnClick.Add(this, [this] { Close(); });
  _startBtn->OnClick.Add(this, &UIBasketBallRankingPopUp::ClickStartButton);
  _tpPlusBtn->OnClick.Add(this, [] { ShowPopup<UILPUsageHistoryPopUp>(); });
  _batteryPlusBtn->OnClick.Add(this, [] { BatteryManager::Instance()->ShowBatteryBuyNotice(); });
  // The subscription refreshes the day's remaining plays on later changes; the direct call after
  // it fills the text at once.
  _playerChanges.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this, &UIBasketBallRankingPopUp::UserDataUpdate);
  UserDataUpdate();
}

// The two copies come first because the steps after them read the members, not the parameter.
// SetRankData must also precede ResetScroller, which hands the filtered rows to the list.
void UIBasketBallRankingPopUp::Show(const UIBasketBallRankingPopUpParm& parameter) {
  UIPopupBase::Show();
  _myRankingData = parameter.RankingData.my_ranking_data;
  _rankingDataArray = parameter.RankingData.ranking_data;
  _durationText->SetPlainText(Duration(parameter));
  SetMyRankingUI();
  SetRankData();
  ResetScroller();
  UpdateBatteryNLpPointUI();
}

void UIBasketBallRankingPopUp::SetMyRankingUI() {
  _myRankingText->SetPlainText(std::to_string(_myRankingData.ranking));
  _myNicknameText->SetPlainText(_myRankingData.mb_nick);
  _myIDText->SetPlainText(_myRankingData.mb_id);
  _myScoreText->SetPlainText(MyScoreText(_myRankingData));
}

void UIBasketBallRankingPopUp::SetRankData() { _3RankDataList = TopRows(_rankingDataArray); }

void UIBasketBallRankingPopUp::ResetScroller() { _scroller.SetRows(_3RankDataList); }

void UIBasketBallRankingPopUp::UpdateBatteryNLpPointUI() {
  _lpPointText->SetPlainText(Format("{0:#,###}", PlayerInfo::GetInstnace()->_i_haveLeafletPoint()));
  _batteryCountText->SetPlainText("X" + std::to_string(BatteryManager::Instance()->Data().battery_quantity));
}

void UIBasketBallRankingPopUp::UserDataUpdate() {
  _participationCntText->SetPlainText(
      Format("참여 가능 횟수 : {0}", PlayerInfo::GetInstnace()->DailyBaketBallParticipationCount()));
}

// Does nothing unless IsBasketball() holds. The game is not started here: the notice's callback
// shows the advert, and the advert's callback is ADScomplete.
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
  // The popup opens only when the answer arrives, so the handler is set before the request is
  // sent.
  api.CompleteMsg = [](const API::GetBasketballRankingResponse& ranking) {
    auto& param = UIBasketBallRankingPopUp::Param();
    param.RankingData = ranking;
    // Every door comes this way, not only the home shortcut: a door that copied no dates would show the period of
    // whatever popup set them last, or none.
    param.StartDate = ranking.start_date;
    param.EndDate = ranking.end_date;
    ShowPopup<UIBasketBallRankingPopUp>(param);
  };
  api.Request();
}

}  // namespace Trovi
