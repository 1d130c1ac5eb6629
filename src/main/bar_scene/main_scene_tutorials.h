#pragma once

#include <string>

#include "main/tutorial/tutorial_panel_base.h"

namespace Trovi {

class BlueBottomBar;

// The main page's own tour. No canvas rule loads it, so its steps never exist and the pages' calls for them do nothing.
class PlayTutorialManager::MainSceneTutorial final : public PlayTutorialManager::TutorialPanelBase {
 public:
  void Initialize() override;
};

// From making a token wallet to a first token game, through a dummy token pin on the map.
class PlayTutorialManager::WalletTutorial final : public PlayTutorialManager::TutorialPanelBase {
 public:
  static constexpr char START_MESSAGE[] =
      "토큰 채굴 가이드를 진행 하시겠습니까?\n진행 시에는 토큰 채굴 외 다른\n기능은 사용 하지 못합니다.\n(진행 중간에 "
      "스킵이 가능 합니다.)";
  static constexpr char TOKEN_PIN_TEMPLATE[] = "EmptyTutorialTokenPin";
  static constexpr char TUTORIAL_PIN_TAG[] = "TutorialPin";

  // Set by the bottom bar once the player has reached the wallet page during the tutorial.
  static bool& ProgressTutorial();

  void Initialize() override;
  void ClickNoticeYesButton() override;
  void ClickNoticeNoButton() override;
  void ClickSkipYesButton() override;

  // Points step 2 at the wallet page's create button.
  void SetCreateButtonUI();
  void SetTutorialTokenPin();
  const std::string& TokenSymbol() const { return _tokenSymbol; }

 private:
  void OpenTutorialTokenPin();
  void FindElements();
  void InitTutorialTexts() override;
  void ConnectSteps(bool withoutWallet);
  Routine WaitForMapThenPlacePin();
  Routine PointStakingWhenShown();
  // What both the decline and the skip do first.
  void EndTutorial();

  Ref<SceneObject> _tokenPinDummy;
  Ref<SceneObject> _dummyPin;
  std::string _tokenSymbol;
  Ref<SceneObject> _stakingButton;
  Ref<SceneObject> _barcodeButton;
  Ref<SceneObject> _createButton;
  Ref<BlueBottomBar> _bottomBar;
  RoutineHandle _pinPlacer;
  RoutineHandle _stakingPointer;
};

// The VIP grades: four cards, the second over the profile badge's grade button.
class PlayTutorialManager::VIPTutorial final : public PlayTutorialManager::TutorialPanelBase {
 public:
  void Initialize() override;
  void ClickLastStep();
};

// The first token hunt's tutorial: in the game's scene, a word before Pibbo comes and a pause before the search, and
// skipping it retires the game (its scene part is the token game's, in ar_games/token_finding/); back on the main
// page, one step that points at the token count.
class PlayTutorialManager::FindingTokenTutorial final : public PlayTutorialManager::TutorialPanelBase {
 public:
  static constexpr int kMainSceneSteps = 1;

  // Set where the token game hands back to the main page with its tutorial still open.
  static bool& ProgressTutorial();

  void Initialize() override;
  void ClickSkipYesButton() override;
  bool WantsFollowUp() const override { return ProgressTutorial(); }
  void InitializeFollowUp() override;
  void ClickMainSceneTutorialButton();

 private:
  void ClickStep2();
};

// Registers the four with every tutorial manager.
void RegisterMainSceneTutorials();

}  // namespace Trovi
