#include "main/battery/ui_battery_using_notice_popup.h"

#include "core/player/player_info.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "platform/addresses.h"
#include "platform/configuration.h"

namespace Trovi {
namespace {

struct GameTexts {
  const char* title;
  const char* guideLink;
};

const GameTexts& TextsOf(USING_BATTERY_TYPE game) {
  static constexpr std::array<GameTexts, 4> kGames{{{"확정 출현 몬스터", "monster_hunting_guide"},
                                                    {"토큰찾기", "token_finding_guide"},
                                                    {"농구게임", "basketball_guide"},
                                                    {"몬스터 헌팅", "monster_hunting_guide"}}};
  return kGames.at(static_cast<size_t>(game));
}

}  // namespace

void UIBatteryUsingNoticePopUp::Init() {
  Child<Button>("Yes_Button")->OnClick.Add(this, &UIBatteryUsingNoticePopUp::ClickYes);
  Child<Button>("No_Button")->OnClick.Add(this, &UIBatteryUsingNoticePopUp::Close);
  // Bound once here, not at every Show: a second Show of the popup while it is open would open the guide twice a tap.
  Child<Button>("URL_Button")->OnClick.Add(this, &UIBatteryUsingNoticePopUp::OpenGuide);
}

void UIBatteryUsingNoticePopUp::Show(const UIBatteryUsingNoticePopUpParam& parameter) {
  UIPopupBase::Show();
  _offer = parameter;
  SetAnswerable(true);
  SetTexts();
  CheckTutorial();
}

void UIBatteryUsingNoticePopUp::SetTexts() {
  const bool fixedMonster = _offer.GameType == USING_BATTERY_TYPE::None;
  std::string notice;
  if (fixedMonster) {
    notice = Format("{0} [<color=#ffff00>{1}</color>]몬스터를\n헌팅하시겠습니까?\n[하루에 1번 도전할 수 있습니다.]",
                    _offer.FixMonsterName, _offer.FixMonsterLP);
  } else {
    // Any negative count, not only -1, shows the game's own cost: that is what the start spends, and a notice of
    // "-2" batteries would name a cost nobody is charged.
    notice = Format("배터리 <color=#FF0000>{0}</color>개가 소모 됩니다.\n 진행하시겠습니까?",
                    BatteryManager::Instance()->CostOf(_offer.GameType, _offer.BetteryCnt));
    if (_offer.LP != -1) notice += Format("\r\n({0}LP)", _offer.LP);
  }
  Object()->Set("fixedMonster", fixedMonster);
  Child<Text>("Title_Text")->SetText(TextsOf(_offer.GameType).title);
  Child<Text>("Notice_Text")->SetText(notice);
}

void UIBatteryUsingNoticePopUp::CheckTutorial() {
  if (PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_hunting != 0) return;

  const auto arrowPos = Child("TutorialArrowPos");
  // A second Show of the popup while it is still open finds its arrow there already; another would be drawn over it.
  if (arrowPos->ChildCount() == 0) SceneObject::Instantiate(PlayTutorialManager::kArrowTemplate, arrowPos);
  Child("No_Button")->SetActive(false);
  Child("URL_Button")->SetActive(false);
  const auto text = Child<Text>("Tutorial_Text");
  text->SetActive(true);
  text->SetText(_offer.TutorialText);
  DrawAsOverlay();
  SetSortOrder(1);
}

void UIBatteryUsingNoticePopUp::SetAnswerable(bool answerable) {
  for (const char* name : {"Yes_Button", "No_Button"}) Child<Button>(name)->SetInteractable(answerable);
}

void UIBatteryUsingNoticePopUp::ClickYes() {
  SetAnswerable(false);
  _offer.CallBack();
}

void UIBatteryUsingNoticePopUp::OpenGuide() {
  OpenWebPage(Use<Configuration>().Link(TextsOf(_offer.GameType).guideLink));
}

}  // namespace Trovi
