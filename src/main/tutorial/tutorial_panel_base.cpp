/*
 * Binds a loaded canvas to the scene's manager and gives tutorials their shared texts, questions
 * and skip handling. The panel, skip button and steps are kept in the manager, so a canvas set up
 * later replaces the earlier one's. The manager fills the texts first, then calls
 * InitTutorialPanel, then Initialize or InitializeFollowUp.
 */
#include "main/tutorial/tutorial_panel_base.h"

#include "ar_games/token_finding/ui_random_token_popup.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "main/battery/ui_battery_using_notice_popup.h"

namespace Trovi {

// Needs the skip button that InitTutorialPanel has found. A follow-up canvas gets
// InitializeFollowUp instead, which has to connect its own.
void PlayTutorialManager::TutorialPanelBase::Initialize() {
  Manager()->_skipButton->OnClick.Add(this, &TutorialPanelBase::ClickSkipButton);
}

void PlayTutorialManager::TutorialPanelBase::InitTutorialPanel(Ref<SceneObject> canvas, int stepCount) {
  const auto manager = Manager();
  manager->_panel = canvas->Child("TutorialPanel");
  manager->_skipButton = manager->_panel->Child<Button>("Skip_Btn");
  InitTutorialStep(stepCount);
  manager->SetTutorialPanel(false);
}

void PlayTutorialManager::TutorialPanelBase::InitTutorialStep(int stepCount) {
  const auto manager = Manager();
  // Without this, a one-step canvas following a two-step one would leave step 2 pointing into the
  // old canvas.
  manager->_steps.clear();
  for (int step = 1; step <= stepCount; ++step) {
    manager->_steps[step] = manager->_panel->Find("Step_" + std::to_string(step));
    manager->SetTutorialStepUI(step, false);
  }
}

void PlayTutorialManager::TutorialPanelBase::InitializeTextStepDictionary(const std::vector<TutorialDataTable>& rows) {
  StepDescriptionDic.clear();
  for (const auto& row : rows) {
    // Two rows for text step 3 become indexes 0 and 1, so StepText(3, 1) gives the second.
    StepDescriptionDic[static_cast<TUTORIAL_TEXT_STEP>(row.tutorial_step)].push_back(row.tutorial_description);
  }
}

void PlayTutorialManager::TutorialPanelBase::ClickSkipButton() {
  HidePopup<UIBatteryUsingNoticePopUp>();
  HidePopup<UIRandomTokenPopUp>();
  ShowNoticePopUp(
      "튜토리얼을 스킵하시겠습니까?\n"
      "<size=32><color=#17E2FF>(튜토리얼을 스킵 할 경우 보상을 획득 할 수 없습니다.)</color></size>",
      {this, &TutorialPanelBase::Skip});
}

void PlayTutorialManager::TutorialPanelBase::Skip() {
  // The tutorial's own handling runs first, so whatever time scale it leaves is overridden by the
  // 1 set next.
  ClickSkipYesButton();
  Time::SetScale(1);
}

void PlayTutorialManager::TutorialPanelBase::ShowNoticePopUp(std::string message, Action yes, Action no) {
  const auto notice = ShowPopup<UINoticePopUp>({.Type = UINoticePopUp::BUTTON_TYPE::TWO_BUTTON_TYPE,
                                                .Callbacks = {std::move(yes), std::move(no)},
                                                .Message = std::move(message),
                                                .NoticeType = UINoticePopUp::NoticeType::Tutorial});
  // The tutorials' questions name bright colours (the skip question's cyan), which cannot be read on a white card.
  if (notice) notice->Object()->Set("dark", true);
}

std::string PlayTutorialManager::TutorialPanelBase::StepText(int textStep, size_t index) const {
  const auto texts = StepDescriptionDic.find(static_cast<TUTORIAL_TEXT_STEP>(textStep));
  // With a single row for the step, index 1 is out of range and gives an empty string.
  return texts != StepDescriptionDic.end() && index < texts->second.size() ? texts->second[index] : "";
}

void PlayTutorialManager::TutorialPanelBase::OnStepButton(int step, Action clicked) {
  const auto object = Manager()->Step(step);
  // If the step or its button is absent, the callback is dropped and will not run.
  if (const auto button = object ? object->GetComponentInChildren<Button>() : nullptr) {
    button->OnClick.Add(std::move(clicked));
  }
}

}  // namespace Trovi
