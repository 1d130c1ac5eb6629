/*
 * Runs the screen of a basketball round as a state machine: Notice, Summon, Start, CountDown,
 * Play, End and, after a win, ChestOpen. Buttons, routines and the server's reply move it on
 * through ChangeState, and EnterState does the work of the new state. During Play, Update counts
 * the remaining time down while PlayRoutine hands out balls until the timeout, and drags become
 * throws. Score, ball, pole and time live in the shared BasketBallManager, which is looked up when
 * needed rather than kept.
 */
#include "ar_games/basketball/ui_basket_ball.h"

#include <cmath>

#include "ar_games/basketball/basketball.h"
#include "ar_games/basketball/basketball_chest.h"
#include "ar_games/basketball/basketball_data_manager.h"
#include "ar_games/basketball/basketball_manager.h"
#include "ar_games/basketball/basketball_tutorial.h"
#include "ar_games/basketball/basketboard.h"
#include "core/effects/input_relays.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "core/sound/sound_center.h"
#include "engine/base/format.h"
#include "engine/scene/resources.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "net/command/web_net.h"
#include "shop/coupons/ui_coupon_book_result_popup.h"

namespace Trovi {
namespace {

using GAME_STATE = UIBasketBall::GAME_STATE;

constexpr char kSoundFolder[] = "sounds/basketball/";
constexpr uint8_t kBasketballTutorial = 3;
constexpr float kWarningSeconds = 5;
constexpr double kChangeEffectSeconds = 1.65;
constexpr double kNextBallSeconds = 0.5;
constexpr double kTimeoutSeconds = 2;
constexpr double kMissionSeconds = 3;

Ref<BasketBallManager> Game() { return BasketBallManager::Instance(); }

int Score() {
  const auto game = Game();
  return game ? game->BbStageState.score : 0;
}

// A reference into the player's data, so assigning through it changes the stored status. At 0 the
// tutorial is still to be played, and the clock, the cards and the completion request depend on
// that.
uint8_t& TutorialFlag() { return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_basketball; }

void PlaySound(const char* name, bool loop = false) {
  if (const auto sounds = SoundCenter::GetInstance())
    sounds->PlaySound(std::string(kSoundFolder) + name, {.b_loop = loop});
}

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// The angle comes from the two end points, the force from the movement summed over the drag. No
// value means that the drag was no throw.
std::optional<UIBasketBall::Swipe> UIBasketBall::SwipeOf(Vector2 first, Vector2 last, Vector2 moved, float screenSize) {
  // A screen that reports no size would make the force infinite.
  if (moved.y < kMinSwipeUp || screenSize <= 0) return std::nullopt;
  // Measured against the screen, so that resolution does not matter: 500 pixels of 2000 and 250 of
  // 1000 both give 0.25 before scaling.
  const float magnitude = (moved / screenSize).Length();
  // With x passed first, 0 is straight up and a lean to the right is positive: from (100, 100) to
  // (200, 200) gives 45. The factor turns radians into degrees.
  const float angle = std::atan2(last.x - first.x, last.y - first.y) * 57.29578f;
  return Swipe{angle, magnitude * kThrowScale};
}

// Tested from the top, so the thresholds must rise. With 10, 20 and 30, a score of 9 is level 0,
// 20 is level 2 and 35 is level 3.
int UIBasketBall::LevelOf(int score, int level1, int level2, int level3) {
  if (score >= level3) return 3;
  if (score >= level2) return 2;
  if (score >= level1) return 1;
  return 0;
}

// Turns a length in centimetres into pixels, so a drag needs about the same finger travel on a
// dense screen as on a coarse one. The cast drops the fraction.
int UIBasketBall::DragThresholdFor(float dpi) { return static_cast<int>(dpi * DRAG_THRESHOLD_CM / INCH_TO_CM); }

void UIBasketBall::Awake() {
  _summonPanel = Child("SummonPanel");
  _summonButton = Child<Button>("SummonButton");
  _backButton = Child<Button>("BackButton");
  _timeoutCount = Child<Text>("TimeoutCount");
  _failBGImgPanel = Child("FailPanel");
  _restartButton = _failBGImgPanel->Child<Button>("RestartButton");
  _exitButton = _failBGImgPanel->Child<Button>("ExitButton");
  _helpPanel = Child("HelpPanel");
  _helpPanelCloseButton = _helpPanel->Child<Button>("HelpCloseButton");
  _missionPanel = Child("MissionPanel");
  _missionReadyPanel = Child("MissionReadyPanel");
  _missionStartPanel = Child("MissionStartPanel");
  _targetScoreText = Child<Text>("TargetScoreText");
  _currentScore = Child<Text>("CurrentScoreText");
  _readyTargetScore = Child<Text>("ReadyTargetScoreText");
  _lvText = Child<Text>("LevelText");
  _startCountdownObj = Child("CountdownPanel");
  _startCountdownImg = _startCountdownObj->Child<Image>("StartCountdown_Img");
  const Json sprites = _startCountdownImg->Object()->Get("sprites");
  // Bounded by both sizes: surplus names are ignored, and slots without a name stay as they were.
  // CountdownRoutine uses slots 0 to 2 for the counting pictures and slot 3 for the last one.
  for (size_t i = 0; i < _countdownSprits.size() && i < sprites.Size(); ++i) {
    _countdownSprits[i] = Resources::LoadSprite(sprites[i].AsString());
  }
  // The scene may hold a chest for the won game.
  _chest = SceneObject::FindAnywhere("BasketBallChest");
  Show(_chest, false);

  _summonButton->OnClick.Add(this, &UIBasketBall::OnClickSummonButton);
  _backButton->OnClick.Add(this, &UIBasketBall::OnClickBackButton);
  _restartButton->OnClick.Add(this, [] {
    if (const auto game = Game()) game->OnClickRestartGame();
  });
  _exitButton->OnClick.Add(this, [] {
    if (const auto game = Game()) game->OnClickCloseButton();
  });
  _helpPanelCloseButton->OnClick.Add(this, &UIBasketBall::OnClickHelpPanelCloseButton);

  _tutorialGuideRect = Child(TUTORIAL_GUIDE_RECT);
  uiEventReciever = Child<UIEventReciever>(EVENT_RECIEVER);
  using EVENT_TYPE = UIEventReciever::EVENT_TYPE;
  // The three slots work as one gesture: the start resets the sum, each move adds to it, and the
  // end turns it into a throw.
  uiEventReciever->Slot(EVENT_TYPE::BEGIN_DRAG) = {
      this, [this](EVENT_TYPE, const PointerEvent& event, const std::string&) { DragBegin(event.position); }};
  uiEventReciever->Slot(EVENT_TYPE::DRAG) = {
      this, [this](EVENT_TYPE, const PointerEvent& event, const std::string&) { OnDrag(event.delta); }};
  uiEventReciever->Slot(EVENT_TYPE::END_DRAG) = {
      this, [this](EVENT_TYPE, const PointerEvent& event, const std::string&) { DragEnd(event.position); }};

  Show(_failBGImgPanel, false);
  const Vector2 screen = Screen::Size();
  // The longer side is the yardstick for the force of a swipe, and it is the same in portrait and
  // landscape.
  _maxScreenSize = static_cast<int>(std::max(screen.x, screen.y));
  SetDragThreshold();
  // Nothing shows it again: the fail panel offers the way out only.
  _restartButton->Object()->SetActive(false);
}

// The engine's pointer input is one service rather than an object of the scene, so there is no input module to find.
void UIBasketBall::SetDragThreshold() {
  PointerEvents::SetDragThreshold(static_cast<float>(DragThresholdFor(Screen::Dpi())));
}

void UIBasketBall::Start() {
  if (const auto game = Game()) _goals.Add(game->GoalInEvent, this, &UIBasketBall::GoalIn);
  // The clock reads the round's time from the start: the template's 0 would say that time is up before the game.
  _timeoutCount->SetText(Format("{0}", static_cast<int>(std::ceil(BasketBallDataManager::SharedData().GameTime))));
  ChangeState(GAME_STATE::Notice);
}

void UIBasketBall::OnDestroy() {
  // The last seconds' loop would otherwise play on in the next scene.
  if (_isUnder5secondSoundPlaying) {
    if (const auto sounds = SoundCenter::GetInstance()) sounds->StopSound();
  }
}

void UIBasketBall::Update() {
  if (ClockRuns()) UpdateGameTime();
}

bool UIBasketBall::ClockRuns() const {
  if (TutorialFlag() != 0) return true;
  // In the tutorial the clock waits for the first throw; without the tutorial's panel it would never start. The panel
  // is asked for here rather than kept from creation, as the scene's tutorial manager wakes after this screen.
  const auto manager = PlayTutorialManager::Instance();
  const auto tutorial = manager ? manager->Tutorial<PlayTutorialManager::BasketballSceneTutorial>() : nullptr;
  return !tutorial || tutorial->IsBallThrown();
}

// Asking for the state already held does nothing, so a second tap on a button does not start its
// routines twice. Beyond that no order is checked: the callers have to keep it.
void UIBasketBall::ChangeState(GAME_STATE state) {
  if (state == GAME_STATE::None || state == _curGameState) return;
  // Stored before the work starts, because the routines launched there compare against it.
  _curGameState = state;
  EnterState(state);
}

void UIBasketBall::EnterState(GAME_STATE state) {
  const auto game = Game();
  switch (state) {
    case GAME_STATE::Notice:
      return Show(_helpPanel, true);
    case GAME_STATE::Summon: {
      StartRoutine(HideHelpPanel());
      return;
    }
    case GAME_STATE::Start: {
      Show(_summonPanel, false);
      if (game) game->StartSpawn();
      StartRoutine(WaitPibboReady());
      return;
    }
    case GAME_STATE::CountDown: {
      if (!game) return;
      game->HidePibbo();
      game->SpawnBasketPole();
      game->BbStageState.ResetStage();
      // The time has to be set before SetTimeoutCount, which displays it, and before PlayRoutine,
      // which plays until the manager reports a timeout.
      game->RemainedTime = BasketBallDataManager::SharedData().GameTime;
      game->MissionScore = BasketBallDataManager::SharedData().TargetScore;
      SetTimeoutCount();
      StartRoutine(PlayRoutine());
      return;
    }
    case GAME_STATE::Play: {
      // Until this is set UpdateGameTime returns at once, so the banner and the countdown cost the
      // player no time.
      _timerActivating = true;
      Show(_startCountdownObj, false);
      SetTimeoutCount();
      return;
    }
    case GAME_STATE::End: {
      if (!game) return;
      BasketBallManager::BBStageState& stage = game->BbStageState;
      if (stage.BasketBall) stage.BasketBall->Object()->SetActive(false);
      // One coin a point: a score of 12 makes 12 coins.
      stage.coin = stage.score;
      // The throwing hint would go on asking for throws that no longer count.
      Show(_missionStartPanel, false);
      if (game->IsMissionCompleted()) {
        PlaySound(BasketBallManager::SUCCESS_BASKETBALL);
        if (stage.BasketPole) stage.BasketPole->PlayStageEnd(stage.score, stage.coin);
        Show(_chest, true);
      }
      // The result is filled in first, as ShowResultUI sends the end of the game right away and
      // passes no score itself.
      SetResultData(stage.score);
      ShowResultUI();
      return;
    }
    case GAME_STATE::ChestOpen: {
      ShowPopup<UICouponBookResultPopUp>();
      return;
    }
    default:
      return;
  }
}

Routine UIBasketBall::HideHelpPanel() {
  anim = _helpPanel->GetComponentInChildren<Animator>();
  anim->SetBool("IsVisibleBG", false);
  // The panel stays active until its closing animation is back at "Idle"; switched off at once, it
  // would vanish without it.
  co_await Until([this] { return !anim || anim->CurrentState() == "Idle"; });
  Show(_helpPanel, false);
  Show(_summonPanel, true);
}

Routine UIBasketBall::WaitPibboReady() {
  // A manager that has gone ends the wait too, or the routine would poll forever.
  co_await Until([] { return !Game() || Game()->IsPibboReady; });
  co_await PlayPibboChangeEffect();
}

Routine UIBasketBall::PlayPibboChangeEffect() {
  if (const auto game = Game()) game->StartChangeEffect();
  co_await Seconds(kChangeEffectSeconds);
  ChangeState(GAME_STATE::CountDown);
}

// Deals one ball a pass: ready it, wait for its throw or the timeout, pause, repeat. The countdown
// runs alongside, so the first ball is already in place when Play begins. If time runs out on an
// unthrown ball, End follows 2.5 seconds later: the 0.5 of the pause and the 2 of the timeout
// effect.
Routine UIBasketBall::PlayRoutine() {
  StartRoutine(CountdownRoutine());
  Game()->SetBallSpawnEffect();
  do {
    Game()->ReadyNextBall();
    // Holds the first pass until the countdown is over; on later passes the state is already Play.
    co_await Until([this] { return _curGameState == GAME_STATE::Play; });
    // A ball template without its component leaves no ball in play; waiting for its throw would hold Play for good.
    co_await Until([] {
      const auto game = Game();
      return !game || game->IsTimeout() || !game->BbStageState.BasketBall || game->BbStageState.BasketBall->IsThrown();
    });
    co_await Seconds(kNextBallSeconds);
  } while (Game() && !Game()->IsTimeout());
  const auto game = Game();
  if (!game) co_return;
  if (game->BbStageState.BasketPole) game->BbStageState.BasketPole->PlayTimeout(false);
  co_await Seconds(kTimeoutSeconds);
  ChangeState(GAME_STATE::End);
}

// Leads from the goal banner to Play in about 6.5 seconds of waiting: 3 for the banner, 1 for each
// of three pictures and 0.5 for the last. In the tutorial the swipe card's pause comes on top.
Routine UIBasketBall::CountdownRoutine() {
  co_await SetMissionUI();
  Show(_startCountdownObj, true);
  SetTutorialUI();
  co_await NextFrame();
  for (size_t picture = 0; picture < 3; ++picture) {
    _startCountdownImg->SetSprite(_countdownSprits[picture]);
    co_await Seconds(1);
  }
  _startCountdownImg->SetSprite(_countdownSprits[3]);
  if (const auto animator = _startCountdownImg->Object()->GetComponentInParent<Animator>()) animator->SetTrigger("Go");
  if (TutorialFlag() == 0) {
    // This card stays up until the first throw closes it, and the same throw lets ClockRuns start
    // the clock.
    if (const auto tutorial = PlayTutorialManager::Instance()) tutorial->SetTutorialStepUI(3, true);
  }
  co_await Seconds(0.5);
  ChangeState(GAME_STATE::Play);
}

Routine UIBasketBall::SetMissionUI() {
  const auto& shared = BasketBallDataManager::SharedData();
  SetGoal(Score(), shared.TargetScore);
  _readyTargetScore->SetText(Format("{0}점", shared.TargetScore));
  Show(_missionPanel, true);
  // The banner announces the goal; a round without one goes straight on after the same pause, where "0점" would
  // announce a goal it does not have.
  Show(_missionReadyPanel, shared.TargetScore > 0);
  co_await Seconds(kMissionSeconds);
  Show(_missionReadyPanel, false);
  Show(_missionStartPanel, true);
}

void UIBasketBall::SetTutorialUI() {
  if (TutorialFlag() == 1) return;
  const auto tutorial = PlayTutorialManager::Instance();
  if (!tutorial) return;
  // Time stops while the player reads the swipe card, and that card's button sets the scale back
  // to 1. Hence the return above when there is no manager: no card would be there to start time
  // again.
  tutorial->SetTimeScale(0);
  tutorial->SetUIRectPos(_tutorialGuideRect, 2);
  tutorial->SetTutorialStepUI(2, true);
}

void UIBasketBall::SetTimeoutCount() {
  const auto game = Game();
  const float left = game ? std::max(0.0f, game->RemainedTime) : 0;
  // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time is really up; the
  // clamp keeps an overshoot from showing as a negative number.
  _timeoutCount->SetText(Format("{0}", static_cast<int>(std::ceil(left))));
}

void UIBasketBall::UpdateGameTime() {
  const auto game = Game();
  if (!_timerActivating || !game) return;
  game->RemainedTime -= static_cast<float>(Time::Delta());
  SetTimeoutCount();
  // The sound loops, so the flag lets it start once instead of on each frame of the last seconds.
  if (game->RemainedTime <= kWarningSeconds && !_isUnder5secondSoundPlaying) {
    PlaySound(BasketBallManager::UNDER_5_SECOND, true);
    _isUnder5secondSoundPlaying = true;
  }
  if (game->RemainedTime <= 0) {
    if (const auto sounds = SoundCenter::GetInstance()) sounds->StopSound();
    _timerActivating = false;
  }
}

// Throws.

// The engine's pointer events come from its one pointer, so a drag under way is always that pointer's: a flag stands
// for the pointer's id.
void UIBasketBall::DragBegin(Vector2 position) {
  if (_curGameState != GAME_STATE::Play) return;
  _dragging = true;
  _firstTouchPosition = position;
  // Without the reset the last drag's movement would add to the force of this one.
  _deltaPos = {};
}

void UIBasketBall::OnDrag(Vector2 movement) {
  if (_curGameState == GAME_STATE::Play && _dragging) _deltaPos = _deltaPos + movement;
}

void UIBasketBall::DragEnd(Vector2 position) {
  // A drag begun before Play never set the flag, so letting go during Play throws nothing. The
  // exchange also ends the drag when the swipe turns out too short.
  if (_curGameState != GAME_STATE::Play || !std::exchange(_dragging, false)) return;
  _lastTouchPosition = position;
  const auto swipe = SwipeOf(_firstTouchPosition, _lastTouchPosition, _deltaPos, static_cast<float>(_maxScreenSize));
  if (!swipe) return;
  const auto game = Game();
  const Ref<Basketball> ball = game ? game->BbStageState.BasketBall : nullptr;
  // For half a second after a throw the ball in play is still the thrown one, and a swipe in that
  // gap is dropped.
  if (!ball || !ball->Object()->ActiveInHierarchy() || ball->IsThrown()) return;
  _swipeAngle = swipe->angle;
  ball->ThrowBySwipeValue(swipe->angle, swipe->force);
  // Counts real throws only, as the number goes into the result.
  ++_ballCount;
}

// Goals and levels.

void UIBasketBall::GoalIn() {
  PlaySound(BasketBallManager::GOALIN_SOUND);
  const int score = Score();
  SetScoreText(score, BasketBallDataManager::SharedData().TargetScore);
  CalcMissonLevel(score);
}

// A round whose goal is 0 is won by any score: "목표 0" and a score over 0 would set it a goal it does not have, so it
// shows no goal, and the score alone.
void UIBasketBall::SetGoal(int score, int goal) {
  _targetScoreText->SetText(goal > 0 ? Format("목표 {0}", goal) : std::string());
  SetScoreText(score, goal);
}

void UIBasketBall::SetScoreText(int score, int over) {
  _currentScore->SetText(over > 0 ? Format("{0}/{1}", score, over) : std::to_string(score));
}

// Shows the level-up once for each level reached. With thresholds 10, 20 and 30, going from 9 to
// 11 announces level 1, 12 announces nothing, and a jump from 9 to 20 goes straight to level 2.
void UIBasketBall::CalcMissonLevel(int score) {
  const auto& levels = BasketBallDataManager::SharedData().LevelData;
  const int level = LevelOf(score, levels.level1, levels.level2, levels.level3);
  if (level == 0) return;
  if (level != levelUpCheck) SetLevelUpEffect(level);
  levelUpCheck = static_cast<uint16_t>(level);
}

void UIBasketBall::SetLevelUpEffect(int lv) {
  const auto& levels = BasketBallDataManager::SharedData().LevelData;
  _lvText->SetText("LV." + std::to_string(lv));
  // Level 1 aims at the second threshold and level 2 at the third; level 3 has none above it and
  // keeps the third.
  const int next = lv == 1 ? levels.level2 : levels.level3;
  SetGoal(Score(), next);
}

// The result.

void UIBasketBall::SetResultData(int score) { BasketBallDataManager::FillResult(score, _ballCount); }

void UIBasketBall::ShowResultUI() {
  BasketBallDataManager::CallEndGameAPI(false, {this, &UIBasketBall::CompleteSaveGameResult});
}

void UIBasketBall::CompleteSaveGameResult(const ResponseBase& /*reply*/) {
  // From here on the back button leaves at once instead of reporting a forfeit.
  _resultAnswered = true;
  // Must come before the flag is set below: the request is sent only while the flag is still 0.
  RequestCompleteTutorial();
  const auto game = Game();
  if (game && !game->IsMissionCompleted()) {
    if (TutorialFlag() == 0) TutorialFlag() = 1;
    Show(_failBGImgPanel, true);
    return;
  }
  // After a win the coupon popup takes over, and the back button no longer answers.
  _takesTouches = false;
  ChangeState(GAME_STATE::ChestOpen);
}

void UIBasketBall::RequestCompleteTutorial() {
  if (TutorialFlag() != 0) return;
  if (const auto tutorial = PlayTutorialManager::Instance()) {
    tutorial->RequestSetTutorialStatus(kBasketballTutorial, PlayTutorialManager::kComplete);
  }
}

// The tap may come before or after the server's reply. Whichever is first opens the popup, the
// other finds ChestOpen already set, and the chest's effect plays only if the tap came first.
void UIBasketBall::ClickChestButton(BasketBallChest& chest) {
  if (_curGameState == GAME_STATE::ChestOpen) return;
  ChangeState(GAME_STATE::ChestOpen);
  chest.ShowEffect();
}

void UIBasketBall::OnClickBackButton() {
  if (!_takesTouches || TroviWebNet::Instance()->Send()) return;
  // Otherwise PlayRoutine could still reach End and report a normal result while the forfeit is on
  // its way.
  StopAllRoutines();
  if (const auto game = Game(); game && game->BbStageState.BasketPole) {
    game->BbStageState.BasketPole->StopAllRoutines();
  }
  // The real score has been reported already: a forfeit would overwrite it.
  if (_resultAnswered) return SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
  BasketBallDataManager::CallEndGameAPI(true, {this, &UIBasketBall::CompleteImmediateSaveGameResult});
}

// The scene changes only on the reply, so the forfeit has been answered before this screen goes
// away.
void UIBasketBall::CompleteImmediateSaveGameResult(const ResponseBase& /*reply*/) {
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
}

void UIBasketBall::OnClickHelpPanelCloseButton() { ChangeState(GAME_STATE::Summon); }

void UIBasketBall::OnClickSummonButton() { ChangeState(GAME_STATE::Start); }

}  // namespace Trovi
