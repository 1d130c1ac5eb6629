/*
 * Runs the three stages of the token hunt. The start stage shows the help panel, has the mascot
 * summoned, then opens the start panel, whose button leads to the search after a short wait. The
 * search ticks the timer and treats a chosen portal as a routine: the mascot walks there, then a
 * lucky portal requests a quiz and an unlucky one resumes the search. The end stage clears the
 * portals and sends a failed result. The stages meet through the manager's screen, mascot and
 * flags.
 */
#include "ar_games/token_finding/finding_token_states.h"

#include "api/mini_game.h"
#include "ar_games/token_finding/black_hole_trovi.h"
#include "ar_games/token_finding/physics_raycaster.h"
#include "ar_games/token_finding/pibbo_state_controller.h"
#include "ar_games/token_finding/ui_finding_token.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/sound/sound_center.h"
#include "engine/base/random.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

using PibboState = PibboStateController::PibboState;

constexpr double kReadySeconds = 3;
// The button of this step runs ClickStep2, which sets the time scale back to 1 after StartGame has
// set it to 0.
constexpr int kTutorialStartStep = 2;

}  // namespace

// The start.

void FindingTokenManager::StartState::Enter() {
  ChangeState(StartSubState::Notice);
  const Ref<UIFindingToken> screen = _manager.Screen();
  screen->SetGameTimerPanel(false);
  screen->SetBackButton(true);
  _subscriptions.Add(screen->ClickStartPanelStartButtonCallback, this, [this] { _manager.StartRoutine(StartGame()); });
  _subscriptions.Add(screen->ClickHelpPanelStartButtonCallback, this, &StartState::SummonPibbo);
  // Summon() dereferences a slot that the mascot's Awake fills, so Awake must have run before this
  // stage is entered.
  _subscriptions.Add(_manager.Pibbo()->Summon().CompleteSummonpibboCallback, this,
                     [this] { ChangeState(StartSubState::Ready); });
}

void FindingTokenManager::StartState::Exit() {
  _manager.Screen()->SetGameTimerPanel(true);
  _manager.Screen()->SetMissionPanelReadyObj(false);
}

void FindingTokenManager::StartState::ChangeState(StartSubState state) {
  if (state == _currentSubState) return;
  ExitSubState(_currentSubState);
  _currentSubState = state;
  EnterSubState(state);
}

void FindingTokenManager::StartState::EnterSubState(StartSubState state) {
  const Ref<UIFindingToken> screen = _manager.Screen();
  if (state == StartSubState::Notice) {
    screen->SetHelpPanel(true);
    screen->SetBackButton(true);
  } else if (state == StartSubState::Ready) {
    screen->SetStartPanel(true);
  }
}

// Ready needs no clearing here, because StartGame hides the start panel itself.
void FindingTokenManager::StartState::ExitSubState(StartSubState state) {
  if (state == StartSubState::Notice) _manager.Screen()->SetHelpPanel(false);
}

// Entering Summon starts SpawnPibbo. Two seconds later that routine moves the mascot to Idle, and
// the exit from Summon raises the callback that brings this stage to Ready. A second press during
// the summon changes nothing, since the mascot ignores a change to its current state.
void FindingTokenManager::StartState::SummonPibbo() {
  _manager.Pibbo()->ChangeState(PibboState::Summon);
  _manager.Screen()->SetHelpPanel(false);
}

Routine FindingTokenManager::StartState::StartGame() {
  if (PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_token == 0) {
    const Ref<PlayTutorialManager> tutorials = PlayTutorialManager::Instance();
    tutorials->SetTimeScale(0);
    tutorials->SetTutorialStepUI(kTutorialStartStep, true);
  }
  _manager.Screen()->SetStartPanel(false);
  _manager.Screen()->SetMissionPanelReadyObj(true);
  co_await Seconds(kReadySeconds);
  _manager.ChangeState(GameState::Playing);
}

// The search.

void FindingTokenManager::PlayingState::Enter() {
  _manager._timerActivating = true;
  _manager.SpawnBlackhole();
}

void FindingTokenManager::PlayingState::Update() { _manager.TickTimer(); }

void FindingTokenManager::PlayingState::ChangeState(PlayingSubState state) {
  if (state == CurrentSubState) return;
  CurrentSubState = state;
  EnterSubState(state);
}

void FindingTokenManager::PlayingState::EnterSubState(PlayingSubState state) {
  if (state == PlayingSubState::OpenPortal) _manager.Screen()->StopSpawningBlackhole();
  // IdleState::Enter reads this flag when the mascot is home again. The walk home takes many
  // frames, so the flag is set before it is read.
  if (state == PlayingSubState::FindingToken) _manager.EnableSpawnBlackhole = true;
}

Routine FindingTokenManager::PlayingState::OpenPortal(bool succeeded, Ref<BlackHoleTrovi> blackhole) {
  if (CurrentSubState == PlayingSubState::OpenPortal && _manager.CurrentState() == GameState::End) co_return;
  ChangeState(PlayingSubState::OpenPortal);

  const Ref<PibboStateController> pibbo = _manager.Pibbo();
  // This state has no Enter of its own; the walk is the routine awaited below. The change still
  // matters: ReposePibbo ends by changing to Idle, which would be ignored if the mascot had stayed
  // Idle, and taps would remain off.
  pibbo->ChangeState(PibboState::ApprochToBlackhole);
  co_await _manager.StartRoutine(pibbo->Approach().ApproachToBlackhole(succeeded, blackhole));
  SoundCenter::GetInstance()->PlaySound(PathManager::FINDING_TOKEN_PATH + BLACKHOLE_TOUCH_SOUND);
  // The search may have ended during the walk, and then neither a quiz nor a new search may
  // follow.
  if (_manager.CurrentState() == GameState::End) co_return;

  if (succeeded) {
    _manager._timerActivating = false;
    _manager.ARCamPhysicsRaycaster->SetEnabled(false);
    // The line would otherwise tell the player to touch portals that take no taps now, until the quiz writes its own.
    _manager.Screen()->SetHelpText("");
    RequestQuiz();
  } else {
    ChangeState(PlayingSubState::FindingToken);
  }
}

void FindingTokenManager::PlayingState::RequestQuiz() {
  auto& api = GetApi<API::GetQuizList>();
  api.CompleteMsg = {this, &PlayingState::CompleteCouponListLoad};
  api.Request();
}

// A server with no quiz to ask ends the game as a failure, with its exit.
void FindingTokenManager::PlayingState::CompleteCouponListLoad(const API::GetQuizListResponse& reply) {
  _quizList = reply.data;
  if (_quizList.empty()) {
    _manager.Screen()->SetBackButton(false);
    _manager.Screen()->SetMissionPanel(false);
    return;
  }
  // The result is used directly as an index, so it must stay below the size: for three quizzes, 0,
  // 1 or 2. An empty list has already returned above.
  _selectedQuizIndex = Random::Range(0, static_cast<int>(_quizList.size()));
  _manager._quizInfo = _quizList[static_cast<size_t>(_selectedQuizIndex)];
  _manager.StartRoutine(_manager.Screen()->SetQuizUI());
}

// Time is up.

void FindingTokenManager::EndState::Enter() {
  const Ref<UIFindingToken> screen = _manager.Screen();
  screen->SetBackButton(false);
  screen->StopSpawningBlackhole();
  screen->HideAllBlackhole();
  screen->ActiveTimeoverText();
  _manager.RequestQuizAnswer(0, 0, "fail");
}

}  // namespace Trovi
