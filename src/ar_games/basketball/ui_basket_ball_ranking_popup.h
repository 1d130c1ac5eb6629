#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "core/ui_base.h"
#include "engine/base/subscription.h"
#include "engine/scene/resources.h"
#include "engine/ui/list_rows.h"
#include "records/mini_game.h"

namespace engine {
class Text;
}

namespace Trovi {

// A row of the basketball ranking: the medal or place, the member and the best score; or the player's own entry.
class UIBasketBallRankingCell final : public UIBase {
 public:
  using RankingData = API::GetBasketballRankingResponse::RankingData;
  using MyRankingData = API::GetBasketballRankingResponse::MyRankingData;

  static constexpr char CELL_PATH[] = "UIBasketBallRankingCell/UIBasketBallRankingCell";
  static constexpr char RANK_PREFIX[] = "Rank_";

  void SetData(const RankingData& data);
  void SetMyData(const MyRankingData& myRankingData);

 private:
  void Awake() override;
  void SetTexts(const RankingData& data);
  bool HasMedal(int ranking) const;
  void SetRankImage(bool mine, int ranking);

  std::array<Sprite, 3> _rankSpriteArray;
};

// The basketball game's entry: the player's own ranking, the top three, the period, points, batteries and the day's
// plays, and the start button, which comes after an advert.
class UIBasketBallRankingPopUp final : public UIPopupBase {
 public:
  using RankingData = API::GetBasketballRankingResponse::RankingData;

  static constexpr size_t MAX_RANK = 3;
  static constexpr char TUTORIAL_TEXT[] = "Tutorial_Text";
  static constexpr char URL_BUTTON[] = "URL_Btn";
  static constexpr char AD_NOTICE[] =
      "<color=#E20000>광고 시청</color> 후\n<color=#E20000>AR 농구 미니게임</color>을\n진행합니다.";

  struct UIBasketBallRankingPopUpParm : UIPopUpParameterBase {
    API::GetBasketballRankingResponse RankingData;
  };
  static UIBasketBallRankingPopUpParm& Param() { return PerRun<UIBasketBallRankingPopUpParm>(); }
  // The rows placed 1 to 3, in the server's order, at most three.
  static std::vector<RankingData> TopRows(const std::vector<RankingData>& rows);
  // The period of the ranking reply itself, whoever opened the popup.
  static std::string Duration(const API::GetBasketballRankingResponse& ranking);
  static std::string MyScoreText(const API::GetBasketballRankingResponse::MyRankingData& mine);

  void Init() override;
  void Show(const UIBasketBallRankingPopUpParm& parameter);
  void ClickStartButton();
  void ADScomplete();
  void UserDataUpdate();

 private:
  void SetMyRankingUI(const API::GetBasketballRankingResponse::MyRankingData& mine);
  void UpdateBatteryNLpPointUI();

  ListRows<RankingData, UIBasketBallRankingCell> _topRanks;
  Subscription _playerChanges;
};

// Asks for the ranking and opens the popup with it.
void ShowBasketBallRankingPopUp();

}  // namespace Trovi
