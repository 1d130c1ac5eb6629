/*
 * Drives the screen of the token hunt: it finds the panels, runs the quiz countdown and brings
 * portals out of a small pool. Awake looks up the controls and Start fills the pool, after which
 * the manager's calls show or hide things and button presses go back to the manager or to the two
 * start callbacks. Two routines do the timed work, SetQuizUI for the question and
 * SpawnBlackholeRoutine for the portals. Each is steered by a flag that other methods change while
 * it waits, _quizAnswerComplete and the manager's EnableSpawnBlackhole.
 */
#include "ar_games/token_finding/ui_finding_token.h"

#include <algorithm>
#include <cmath>

#include "ar_games/token_finding/black_hole_trovi.h"
#include "ar_games/token_finding/finding_token_manager.h"
#include "core/path_manager.h"
#include "core/sound/sound_center.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"

namespace Trovi {
namespace {

// Asked anew at each use instead of being kept, because the manager can go before this screen
// does; the result may then be null.
Ref<FindingTokenManager> Game() { return FindingTokenManager::Instance(); }

void PlayOnce(const char* sound) { SoundCenter::GetInstance()->PlaySound(PathManager::FINDING_TOKEN_PATH + sound); }

}  // namespace

std::string UIFindingToken::TimerText(float seconds) { return std::to_string(static_cast<int>(std::ceil(seconds))); }

int UIFindingToken::QuizRemaining(double elapsed) { return static_cast<int>(kQuizSeconds - std::nearbyint(elapsed)); }

void UIFindingToken::Awake() {
  _helpText = Child<Text>(HELP_TEXT);
  _coinCountText = Child<Text>(COINT_COUNT_TEXT);
  _quizMessage = Child<Text>(QUIZ_MESSAGE);
  _backButton = Child<Button>(BACK_BUTTON);
  _gameTimerPanel = Child(GAME_TIMER_PANEL);
  _gameTimer = _gameTimerPanel->Child<Text>(GAME_TIMER);
  _quizPanel = Child(QUIZ_PANEL);
  _quizTimer = _quizPanel->Child<Text>(QUIZ_TIMER);
  _timeoverText = Child(TIME_OVER_TEXT);
  _missionPanelReady = Child(MISSION_PANEL_READY_OBJ);
  _missionSuccessPanel = Child(MISSION_SUCCESS_PANEL);
  _missionFailPanel = Child(MISSION_FAIL_PANEL);
  _helpPanel = Child(HELP_PANEL);
  _startPanel = Child(START_PANEL);
  // Both result panels have a child of this name, so each image is sought under its own panel; the
  // exit and start buttons below are found in the same way.
  _successTokenRawImg = _missionSuccessPanel->Child<RawImage>("TokenImage");
  _failTokenRawImg = _missionFailPanel->Child<RawImage>("TokenImage");

  // The scene makes its one manager before this screen; each press asks for it, so that a press while the scene is
  // being left, after the manager has gone, reaches nothing.
  _backButton->OnClick.Add(this, [] {
    if (const Ref<FindingTokenManager> game = Game()) game->RetireGame();
  });
  for (const Ref<SceneObject>& panel : {_missionSuccessPanel, _missionFailPanel}) {
    panel->Child<Button>(EXIT_BUTTON)->OnClick.Add(this, [] {
      if (const Ref<FindingTokenManager> game = Game()) game->ExitGame();
    });
  }
  _helpPanel->Child<Button>(START_BUTTON)->OnClick.Add(this, [this] { ClickHelpPanelStartButtonCallback(); });
  _startPanel->Child<Button>(START_BUTTON)->OnClick.Add(this, [this] { ClickStartPanelStartButtonCallback(); });
  Child<Button>(QUIZ_O_BUTTON)->OnClick.Add(this, &UIFindingToken::ClickQuizOButton);
  Child<Button>(QUIZ_X_BUTTON)->OnClick.Add(this, &UIFindingToken::ClickQuizXButton);
  _blackHoleTemplate = PathManager::PORTAL_PATH + "FindingToken/BlackHoleTrovi";
}

void UIFindingToken::Start() {
  // The portals are made once and kept inactive. Spawning only activates them, so there are never
  // more than kPoolSize on show.
  for (int k = 0; k < kPoolSize; ++k) {
    const Ref<SceneObject> portal = SceneObject::Instantiate(_blackHoleTemplate);
    portal->SetLocalScale({0.2f, 0.2f, 0});
    portal->SetActive(false);
    _blackholePool.push_back(portal->GetComponent<BlackHoleTrovi>());
  }
}

void UIFindingToken::Show(const Ref<SceneObject>& panel, bool shown) { panel->SetActive(shown); }

void UIFindingToken::SetHelpPanel(bool shown) { Show(_helpPanel, shown); }
void UIFindingToken::SetStartPanel(bool shown) { Show(_startPanel, shown); }
void UIFindingToken::SetGameTimerPanel(bool shown) { Show(_gameTimerPanel, shown); }
void UIFindingToken::SetMissionPanelReadyObj(bool shown) { Show(_missionPanelReady, shown); }
void UIFindingToken::SetBackButton(bool shown) { Show(_backButton->Object(), shown); }
void UIFindingToken::ActiveTimeoverText() { Show(_timeoverText, true); }
void UIFindingToken::SetGameTimer(float seconds) { _gameTimer->SetPlainText(TimerText(seconds)); }
void UIFindingToken::SetHelpText(const std::string& text) { _helpText->SetPlainText(text); }
bool UIFindingToken::QuizShown() const { return _quizPanel->ActiveSelf(); }

void UIFindingToken::SetMissionPanel(bool success) { Show(success ? _missionSuccessPanel : _missionFailPanel, true); }

void UIFindingToken::SetRightAnswerUI(const std::string& symbol, const std::string& tokenAmount) {
  PlayOnce(FindingTokenManager::RIGHT_ANSWER_SOUND);
  _coinCountText->SetPlainText(Format(TOKEN_GET_MSG, symbol, tokenAmount));
  SetMissionPanel(true);
}

void UIFindingToken::SetWrongAnswerUI() {
  PlayOnce(FindingTokenManager::WRONG_ANSWER_SOUND);
  SetHelpText(HELP_2);
  SetMissionPanel(false);
}

void UIFindingToken::SetTokenImg(TexturePtr texture) {
  // The first panel gets a copy and the second takes the texture by move; in the opposite order
  // the first would be handed an emptied pointer.
  _failTokenRawImg->SetTexture(texture);
  _successTokenRawImg->SetTexture(std::move(texture));
}

// The quiz.

Routine UIFindingToken::SetQuizUI() {
  // The question is written two seconds before its panel opens, and the countdown starts only once
  // the panel is shown.
  _quizMessage->SetPlainText(Game()->GetQuizQuestion());
  co_await Seconds(2);
  SetHelpText(HELP);
  SetBackButton(false);
  Show(_quizPanel, true);
  _quizTimer->SetPlainText("60");
  const double start = Time::Now();
  // Cleared after the wait and right before the loop, so that an answer left from an earlier quiz
  // can't close this one at once.
  _quizAnswerComplete = false;
  while (true) {
    // Tested ahead of the clock: an answer given in the last moment closes the quiz without the
    // fail panel that a timeout shows.
    if (_quizAnswerComplete) {
      Show(_quizPanel, false);
      co_return;
    }
    const int remaining = QuizRemaining(Time::Now() - start);
    _quizTimer->SetPlainText(std::to_string(std::max(0, remaining)));
    // Strictly below zero, so the "0" stays on screen for a moment before the quiz is lost. The
    // text above is held at 0 and never shows -1.
    if (remaining < 0) {
      SetMissionPanel(false);
      Show(_quizPanel, false);
      co_return;
    }
    co_await NextFrame();
  }
}

// O is sent as 1 and X as 2. The flag lets SetQuizUI close the panel on its next pass, without
// waiting for a reply from the server.
void UIFindingToken::ClickQuizOButton() {
  _quizAnswerComplete = true;
  AnswerQuestions(1);
}

void UIFindingToken::ClickQuizXButton() {
  _quizAnswerComplete = true;
  AnswerQuestions(2);
}

void UIFindingToken::AnswerQuestions(int answer) {
  if (const Ref<FindingTokenManager> game = Game()) game->RequestQuizAnswer(game->GetQuizID(), answer, "success");
}

// The portals.

void UIFindingToken::SpawnBlackhole() { _spawnBlackholeCo = StartRoutine(SpawnBlackholeRoutine()); }

// Ends the spawning both ways: the flag is what the routine tests after each wait, and the handle
// stops the routine itself. Portals already out stay visible until one of the hide methods is
// called.
void UIFindingToken::StopSpawningBlackhole() {
  if (const Ref<FindingTokenManager> game = Game()) game->EnableSpawnBlackhole = false;
  _spawnBlackholeCo.Stop();
}

Routine UIFindingToken::SpawnBlackholeRoutine() {
  Game()->EnableSpawnBlackhole = true;
  // The callback has to be set before spawning begins. The object is fetched once, but its
  // position is read at every step, so later portals follow a mascot that has moved.
  const Ref<SceneObject> anchor = GetPibboPosCallback ? GetPibboPosCallback() : nullptr;
  // With no mascot to stand them around, a portal would be placed from a null transform.
  if (!anchor) co_return;
  // One portal at most per step, each after a wait of 1 to 3 seconds, so a full run takes about 3
  // to 9 seconds. A step that finds the whole pool active shows nothing.
  for (int step = 0; step < kPoolSize; ++step) {
    co_await Seconds(Random::Range(1.0f, 3.0f));
    const Ref<FindingTokenManager> game = Game();
    if (!game || !game->EnableSpawnBlackhole) co_return;
    const Vector3 point = GetBlackholeRandomPoint(anchor->Position());
    for (const Ref<BlackHoleTrovi>& portal : _blackholePool) {
      if (portal->Object()->ActiveSelf()) continue;
      // The factor scales the whole world position towards the origin, height included: (2, 1, 4)
      // becomes (1.9, 0.95, 3.8).
      portal->Object()->SetPosition(point * BlackholeDistance);
      portal->Object()->SetActive(true);
      portal->PlayPreEffect();
      break;
    }
  }
}

// Leaves the given portal as it is and hides the others; a null argument spares none of them.
void UIFindingToken::HideBlackHole(Ref<BlackHoleTrovi> blackhole) {
  for (const Ref<BlackHoleTrovi>& portal : _blackholePool) {
    if (portal != blackhole) portal->Object()->SetActive(false);
  }
}

void UIFindingToken::HideAllBlackhole() {
  for (const Ref<BlackHoleTrovi>& portal : _blackholePool) portal->Object()->SetActive(false);
}

Vector3 UIFindingToken::GetBlackholeRandomPoint(Vector3 point) const {
  const float angle = Random::Range(0.0f, 360.0f);
  const float distance = Random::Range(1.0f, 3.0f);
  Vector3 dir = Game()->ArCamera->Object()->Forward();
  // Flattened so that the camera's tilt doesn't lift or sink the offset, which then stays level.
  dir.y = 0;
  // A camera that looks straight down still has its portals around the mascot.
  dir = dir.Length() < 1e-4f ? Vector3::Forward() : dir.Normalized();
  Vector3 euler = Quaternion::LookRotation(dir, Vector3::Up()).EulerAngles();
  euler.y += angle;
  // With the camera looking along z, an angle of 180 and a distance of 2 give the offset (0, 0,
  // -2).
  const Vector3 offset = Quaternion::Euler(euler) * Vector3{0, 0, distance};
  // Never below world height 0: a mascot at -0.5 with a random rise of 0.2 would give -0.3, and
  // the portal is placed at 0.
  const float height = std::max(point.y + Random::Range(0.0f, 1.5f), 0.0f);
  return {point.x + offset.x, height, point.z + offset.z};
}

}  // namespace Trovi
