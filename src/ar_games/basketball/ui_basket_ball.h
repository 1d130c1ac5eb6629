#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"
#include "engine/scene/routine.h"
#include "platform/prelude.h"
#include "records/record_bases.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace Trovi {

class BasketBallChest;
class BasketBallManager;
class UIEventReciever;

// The basketball scene's screen: it walks a game from the help notice through the mascot's summoning, the mission
// banner and the countdown to the timed play, turns upward swipes into throws, shows the score, level and clock, and
// reports the result once at the end.
class UIBasketBall final : public Component {
 public:
  enum class GAME_STATE { None = 0, Ready, Notice, Summon, Start, PibboBallChange, CountDown, Play, ChestOpen, End };

  static constexpr char EVENT_RECIEVER[] = "EventReciever";
  static constexpr char TUTORIAL_GUIDE_RECT[] = "BoxBGImage";
  static constexpr float DRAG_THRESHOLD_CM = 0.5f;
  static constexpr float INCH_TO_CM = 2.54f;
  static constexpr float kMinSwipeUp = 100;
  static constexpr float kThrowScale = 15000;

  // What a finished drag throws: the angle in degrees (0 straight up, positive to the right) and the force.
  struct Swipe {
    float angle = 0;
    float force = 0;
  };
  // Nothing for a swipe that moved less than 100 pixels up in total.
  static std::optional<Swipe> SwipeOf(Vector2 first, Vector2 last, Vector2 moved, float screenSize);
  // The level that a score reaches, 0 below the first threshold.
  static int LevelOf(int score, int level1, int level2, int level3);
  static int DragThresholdFor(float dpi);

  void ChangeState(GAME_STATE state);
  GAME_STATE CurrentState() const { return _curGameState; }
  uint16_t BallCount() const { return _ballCount; }

  void OnClickSummonButton();
  void OnClickHelpPanelCloseButton();
  void OnClickBackButton();
  void GoalIn();
  // The won game's chest was tapped: it opens on the way to the reward.
  void ClickChestButton(BasketBallChest& chest);
  void UpdateGameTime();
  // The drags of the swipe area, in screen pixels.
  void DragBegin(Vector2 position);
  void OnDrag(Vector2 movement);
  void DragEnd(Vector2 position);

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void EnterState(GAME_STATE state);
  void CalcMissonLevel(int score);
  void SetLevelUpEffect(int lv);
  void SetGoal(int score, int goal);
  void SetScoreText(int score, int over);
  void SetTimeoutCount();
  void SetTutorialUI();
  void SetDragThreshold();
  void SetResultData(int score);
  void ShowResultUI();
  void RequestCompleteTutorial();
  void CompleteSaveGameResult(const ResponseBase& reply);
  void CompleteImmediateSaveGameResult(const ResponseBase& reply);
  bool ClockRuns() const;
  Routine HideHelpPanel();
  Routine WaitPibboReady();
  Routine PlayPibboChangeEffect();
  Routine PlayRoutine();
  Routine CountdownRoutine();
  Routine SetMissionUI();

  Ref<SceneObject> _summonPanel, _failBGImgPanel, _helpPanel, _missionPanel, _missionReadyPanel, _missionStartPanel,
      _startCountdownObj, _chest;
  Ref<Button> _summonButton, _backButton, _restartButton, _exitButton, _helpPanelCloseButton;
  Ref<Text> _timeoutCount, _targetScoreText, _currentScore, _readyTargetScore, _lvText;
  std::array<Sprite, 4> _countdownSprits;
  Ref<Image> _startCountdownImg;
  Ref<Animator> anim;
  Ref<UIEventReciever> uiEventReciever;
  Ref<SceneObject> _tutorialGuideRect;
  Subscription _goals;
  Vector2 _firstTouchPosition, _lastTouchPosition, _deltaPos;
  float _swipeAngle = 0;
  int _maxScreenSize = 0;
  uint16_t levelUpCheck = 0;
  uint16_t _ballCount = 0;
  bool _dragging = false;  // the desktop has one pointer, so a drag's own pointer is the one that is down
  bool _isUnder5secondSoundPlaying = false;
  bool _timerActivating = false;
  bool _resultAnswered = false;  // the normal result was answered: back only leaves
  // The canvas has no raycaster to switch off: after a won game the back button, the one control still shown, stops
  // answering instead.
  bool _takesTouches = true;
  GAME_STATE _curGameState = GAME_STATE::Ready;
};

}  // namespace Trovi
