#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "core/ui_base.h"
#include "engine/base/subscription.h"
#include "engine/scene/resources.h"
#include "engine/ui/list_rows.h"
#include "records/mini_game.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Trovi {

// A row of the basketball ranking: the medal or place, the member and the best score; or the player's own entry.
class UIBasketBallRankingCell final : public UIBase {
 public:
  using RankingData = API::GetBasketballRankingResponse::RankingData;
  using MyRankingData = API::GetBasketballRankingResponse::MyRankingData;

  static constexpr char CELL_PATH[] = "UIBasketBallRankingCell/UIBasketBallRankingCell";
  static constexpr char RANK_PREFIX[] = "Rank_";

  // A list row is given `data`, the player's own row `myRankingData`, and the other none.
  void SetData(const std::optional<RankingData>& data, const std::optional<MyRankingData>& myRankingData);
  // A list's filling of its rows.
  static void FillRow(UIBasketBallRankingCell& cell, const RankingData& row, int /*index*/) {
    cell.SetData(row, std::nullopt);
  }

 private:
  void Awake() override;
  void SetTexts(const RankingData& data);
  bool HasMedal(int ranking) const;
  void SetRankImage();

  Ref<Text> _idText;
  Ref<Text> _nicknameText;
  Ref<Text> _scoreText;
  Ref<Image> _rankImg;
  Ref<SceneObject> _myRankingPanel;
  Ref<Text> _myRankingText;
  std::array<Sprite, 3> _rankSpriteArray;
  std::optional<RankingData> _rankingData;
  std::optional<MyRankingData> _myRankingData;
};

// The basketball game's entry: the player's own ranking, the top three, the period, points, batteries and the day's
// plays, and the start button, which comes after an advert.
class UIBasketBallRankingPopUp final : public UIPopupBase {
 public:
  using RankingData = API::GetBasketballRankingResponse::RankingData;

  static constexpr uint8_t MAX_RANK = 3;
  static constexpr char TUTORIAL_TEXT[] = "Tutorial_Text";
  static constexpr char URL_BUTTON[] = "URL_Btn";
  static constexpr char AD_NOTICE[] =
      "<color=#E20000>광고 시청</color> 후\n<color=#E20000>AR 농구 미니게임</color>을\n진행합니다.";

  struct UIBasketBallRankingPopUpParm : UIPopUpParameterBase {
    API::GetBasketballRankingResponse RankingData;
    std::string StartDate;
    std::string EndDate;
  };
  static UIBasketBallRankingPopUpParm& Param() { return PerRun<UIBasketBallRankingPopUpParm>(); }
  // The rows placed 1 to 3, in the server's order, at most three.
  static std::vector<RankingData> TopRows(const std::vector<RankingData>& rows);
  static std::string Duration(const UIBasketBallRankingPopUpParm& parameter);
  static std::string MyScoreText(const API::GetBasketballRankingResponse::MyRankingData& mine);

  void Init() override;
  void Show(const UIBasketBallRankingPopUpParm& parameter);
  void ClickStartButton();
  void ADScomplete();
  void UserDataUpdate();

 private:
  void SetMyRankingUI();
  void SetRankData();
  void ResetScroller();
  void UpdateBatteryNLpPointUI();

  Ref<Text> _lpPointText;
  Ref<Text> _batteryCountText;
  Ref<Button> _startBtn;
  Ref<Button> _closeBtn;
  Ref<Text> _myRankingText;
  Ref<Text> _myNicknameText;
  Ref<Text> _myIDText;
  Ref<Text> _myScoreText;
  Ref<Text> _participationCntText;
  Ref<Button> _tpPlusBtn;
  Ref<Button> _batteryPlusBtn;
  Ref<Text> _durationText;
  Ref<SceneObject> _tutorialText;
  // The top-three list, with its row template and the rows' height.
  ListRows<RankingData, UIBasketBallRankingCell> _scroller;
  API::GetBasketballRankingResponse::MyRankingData _myRankingData;
  std::vector<RankingData> _rankingDataArray;
  std::vector<RankingData> _3RankDataList;
  Subscription _playerChanges;
};

// Asks for the ranking and opens the popup with it.
void ShowBasketBallRankingPopUp();

}  // namespace Trovi
