/*
 * Adds gallery entries that show the token game's popups and scene in chosen situations, with
 * sample data where needed. Popup entries open directly. Scene entries set the tutorial status,
 * change the scene and may pass a step to run once it is there. The search step drives the real
 * start stage by timed actions, and the quiz step builds on it, so their delays depend on the
 * waits in the mascot and the start stage.
 */
#include "ar_games/token_finding/token_finding_gallery.h"

#include "ar_games/token_finding/finding_token_manager.h"
#include "ar_games/token_finding/finding_token_states.h"
#include "ar_games/token_finding/guide_popups.h"
#include "ar_games/token_finding/ui_finding_token.h"
#include "ar_games/token_finding/ui_fix_token_popup.h"
#include "ar_games/token_finding/ui_random_token_popup.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/scene/gallery.h"
#include "engine/ui/button.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;
using StartState = FindingTokenManager::StartState;

// The sandbox's first airdrop, with its picture, as a pin opens it.
void ShowAirdrop() {
  const auto& config = GlobalConfig::GetInstance()->Config;
  // The configuration may be absent or hold no airdrops, and front() needs at least one entry;
  // otherwise the sample below is shown.
  if (config && !config->airdropData.empty()) return UIRandomTokenPopUp::Open(config->airdropData.front());
  UIRandomTokenPopUp::Open({.symbol = "QRB", .img = "", .min = 0.5, .max = 3, .status = 1, .symbol_url = ""});
}

void ShowSpot() {
  // This is a reference to the popup's shared parameter object, so the values set here stay in it
  // after the call.
  UIFixTokenPopUp::UIFixTokenPopUpParam& param = UIFixTokenPopUp::Param();
  param.TokenData = {.st_no = 12, .evt_idx = 102, .spot_idx = 3};
  // The samples give two different fill levels: 62600 of 100000 is 62.6 percent left, and 1500 of
  // 5000 is 30 percent.
  param.StoreRemainderTokenDataArray = {{.symbol = "QRB", .total_token = 100000, .remainder_token = 62600},
                                        {.symbol = "TMQ", .total_token = 5000, .remainder_token = 1500}};
  ShowPopup<UIFixTokenPopUp>(param);
}

// The scene as a game starts it, then `step` once it is there.
void OpenGame(Action step, bool guided = false) {
  // StartGame shows its tutorial step when this is 0, so it is set for both cases before the scene
  // opens. It overwrites the status in the player data held in memory.
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_token = guided ? 0 : 1;
  FindingTokenManager::SetMiningToken(false, "TF-gallery", "");
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::PibboForQuillvane_FINDAR, std::move(step));
}

Ref<FindingTokenManager> Game() { return FindingTokenManager::Instance(); }

// Pibbo comes, and the search starts without waiting for the player.
void StartSearch() {
  auto& start = static_cast<StartState&>(*Game()->StateOf(FindingTokenManager::GameState::Start));
  start.SummonPibbo();
  // The summon takes 2 seconds and then opens the start panel, so the click at 2.2 seconds comes
  // just after it. A longer summon needs a longer delay here.
  Game()->After(2.2, Action::Unowned([] { Game()->Screen()->Child<Button>("StartBG/StartButton")->Click(); }));
}

void ShowQuiz() {
  StartSearch();
  API::GetQuizListResponse quizzes;
  quizzes.data = {{.quiz_id = 1, .quiz_type = 1, .question = "피보는 보라색이다.", .choice = {}}};
  // The click at 2.2 seconds plus 3 seconds of "Ready" starts the search at about 5.2, so the quiz
  // arrives shortly after. The reply goes straight to the handler without a server request. It is
  // captured by value because the local is gone by then.
  Game()->After(5.4, Action::Unowned([quizzes] { Game()->Playing().CompleteCouponListLoad(quizzes); }));
}

// The screen as the quiz leaves it, then its answer.
void ShowEnding(bool success) {
  // This sets up the screen alone: the end stage is not entered and no result is sent from here.
  const Ref<UIFindingToken> screen = Game()->Screen();
  screen->SetBackButton(false);
  screen->SetHelpPanel(false);
  screen->SetHelpText(UIFindingToken::HELP);
  if (success) return screen->SetRightAnswerUI("QRB", "2.5");
  screen->SetWrongAnswerUI();
}

}  // namespace

void AddTokenFindingGallery() {
  AddToGallery({"token_finding/airdrop_popup", Action::Unowned(&ShowAirdrop), Stage::SignedIn, 1});
  AddToGallery({"token_finding/spot_popup", Action::Unowned(&ShowSpot), Stage::SignedIn, 1});
  AddToGallery({"token_finding/guide",
                [] { ShowPopup<UIGuidePopUp>({.Type = UIGuidePopUp::GUIDE_TYPE::FINDING_TOKEN_TYPE}); },
                Stage::SignedIn, 1});
  AddToGallery({"token_finding/picture_guide", [] { ShowPopup<UIFindTokenSceneTutorialPopUp>(); }, Stage::SignedIn, 1});
  // With no step to run, the scene stays at the help panel until someone presses its button.
  AddToGallery({"token_finding/help", [] { OpenGame(nullptr); }, Stage::SignedIn, 3});
  AddToGallery({"token_finding/tutorial", [] { OpenGame(nullptr, true); }, Stage::SignedIn, 3});
  AddToGallery({"token_finding/search", [] { OpenGame(Action::Unowned(&StartSearch)); }, Stage::SignedIn, 10});
  AddToGallery({"token_finding/quiz", [] { OpenGame(Action::Unowned(&ShowQuiz)); }, Stage::SignedIn, 10});
  AddToGallery(
      {"token_finding/found", [] { OpenGame(Action::Unowned([] { ShowEnding(true); })); }, Stage::SignedIn, 3});
  AddToGallery(
      {"token_finding/missed", [] { OpenGame(Action::Unowned([] { ShowEnding(false); })); }, Stage::SignedIn, 3});
}

}  // namespace Trovi
