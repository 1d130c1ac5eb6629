/*
 * Turns a boss hunt's result into the lines of a score sheet and leads back to the main scene.
 * Init finds the widgets and must run before Show, which fills them from the parameter through the
 * static text helpers. Those helpers depend on their arguments alone. Confirming may set the
 * mileage panel's effect flag before the popup closes and the scene changes.
 */
#include "ar_hunt/results/ui_ar_view_boss_result_popup.h"

#include "ar_hunt/game/hand_off.h"
#include "ar_hunt/mileage/ui_mileage_panel.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/scene/scene_controller.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Trovi {
namespace {

using MONSTER_TYPE = HuntHandOff::MONSTER_TYPE;

const std::string kArrowSheet = PathManager::UI_ATLAS_NEW_PATH + "UIARViewBossResultPopUp/UIARViewBossResultPopUp";

// "#,###" writes nothing for zero; the sheet shows the digit.
std::string Grouped(uint64_t value) { return value == 0 ? "0" : Format("{0:#,###}", value); }

}  // namespace

// The bracket shows how the bonus came about: 30 left at 1500 reads "+45,000(30X1,500)". With no
// time left the line ends at "+0".
std::string UIARViewBossResultPopUp::TimeScoreText(uint16_t remainTime, uint32_t timeBonus) {
  const uint32_t score = static_cast<uint32_t>(remainTime) * timeBonus;
  std::string text = "시간 보너스 : +" + Grouped(score);
  if (remainTime != 0) text += Format("({0}X{1})", remainTime, Grouped(timeBonus));
  return text;
}

std::string UIARViewBossResultPopUp::CatchingText(uint32_t count, uint32_t point) {
  // One factor is widened first, so the product of two 32-bit values is worked out in 64 bits and
  // cannot wrap. A count of 12 at 250 points reads "+3,000(12X250)".
  std::string text = "성공 보너스 : +" + Grouped(static_cast<uint64_t>(count) * point);
  if (count != 0) text += Format("({0}X{1})", count, Grouped(point));
  return text;
}

// The NEW mark carries colour markup, so Show hands this line to SetText, while the sheet's other
// lines go through SetPlainText.
std::string UIARViewBossResultPopUp::BestScoreText(uint64_t bestScore, uint8_t newScore) {
  return Grouped(bestScore) + (newScore != 0 ? R"(<color="#01b74d">(NEW)</color>)" : "");
}

// The change is a direction and not a number of places: -1 points up because a better rank is a
// smaller number, as from 3 to 2. Values outside -1 to 1 give an empty name.
std::string UIARViewBossResultPopUp::RankArrowName(int16_t change) {
  switch (change) {
    case -1:
      return "ico_arrowUp";
    case 0:
      return "ico_arrowStay";
    case 1:
      return "ico_arrowDown";
    default:
      return "";
  }
}

void UIARViewBossResultPopUp::Init() {
  // These lines are looked up under the content object; the best score, the button and the two
  // outcome objects are looked up from the popup itself.
  const Ref<SceneObject> content = Child("ResultContentBG");
  _currentTotalScoreText = content->Child<Text>("CurrentTotalScore_Text");
  _getScoreText = content->Child<Text>("GetScore_Text");
  _timeScoreText = content->Child<Text>("TimeScore_Text");
  _nearBonusScoreText = content->Child<Text>("NearBonusScore_Text");
  _totalCatchingCountText = content->Child<Text>("TotalCatchingCount_Text");
  _myRankArrowImg = content->Child<Image>("MyRankArrow_Img");
  _myRankingText = content->Child<Text>("MyRanking_Text");
  _bestScoreText = Child<Text>("BestScore_Text");
  Child<Button>("Confirm_Btn")->OnClick.Add(this, &UIARViewBossResultPopUp::ConfirmClick);
  _resultSuccessObj = Child("ResultSuccess_Obj");
  _resultFailObj = Child("ResultFail_Obj");
}

void UIARViewBossResultPopUp::Show(const UIARViewBossResultPopUpParam& parameter) {
  UIPopupBase::Show();
  // Only 1 counts as success; any other result shows the failure object. The score lines are
  // filled in either way.
  const bool success = parameter.Result == 1;
  _resultSuccessObj->SetActive(success);
  _resultFailObj->SetActive(!success);
  _currentTotalScoreText->SetPlainText(Grouped(parameter.CurScore));
  _getScoreText->SetPlainText("획득 점수 : " + Grouped(parameter.DefaultScore));
  _timeScoreText->SetPlainText(TimeScoreText(parameter.RemainTime, parameter.TimeBonus));
  _nearBonusScoreText->SetPlainText("근거리 보너스 : +" + Grouped(parameter.NearBonus));
  _totalCatchingCountText->SetPlainText(CatchingText(parameter.TotalCatchingCount, parameter.CatchingPoint));
  _myRankingText->SetPlainText(Grouped(parameter.MyRank) + "위");
  _bestScoreText->SetText(BestScoreText(parameter.BestScore, parameter.NewScore));
  _myRankArrowImg->SetSprite(
      SpriteLoaderManager::GetSprite(kArrowSheet, ".png", RankArrowName(parameter.MyRankChangeType)));
}

void UIARViewBossResultPopUp::ConfirmClick() {
  const HuntHandOff& hunt = CurrentHunt();
  // The flag is written only for hunts that have a Random or Fix monster, and is left as it was
  // for others. A player already at MAX_MILEAGE gets false.
  if (hunt.Has(MONSTER_TYPE::Random) || hunt.Has(MONSTER_TYPE::Fix)) {
    UIMileagePanel::EnableMileageEffect() = PlayerInfo::GetInstnace()->CurMileage() != UIMileagePanel::MAX_MILEAGE;
  }
  // The flag is set before this point, so it is in place when the main scene is asked for.
  Close();
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
}

}  // namespace Trovi
