#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/texture.h"
#include "platform/prelude.h"

namespace engine {
class Button;
class RawImage;
class Text;
}  // namespace engine

namespace Trovi {

class BlackHoleTrovi;

// The token-finding scene's screen: help and start panels, the countdown, the quiz with its own countdown, the result
// panels and the back button, and the three portals that it places around the mascot. It decides nothing: it does
// what the game manager asks and reports the buttons.
class UIFindingToken final : public Component {
 public:
  static constexpr char HELP[] = "자 이제 퀴즈만 맞추면 당신거에요";
  static constexpr char HELP_2[] = "다음기회에 ~!";
  static constexpr char TOKEN_GET_MSG[] = "{0} {1}개 획득하셨습니다";
  static constexpr char HELP_TEXT[] = "SubHelpText";
  static constexpr char COINT_COUNT_TEXT[] = "CoinCountText";
  static constexpr char QUIZ_MESSAGE[] = "QuizMessageText";
  static constexpr char BACK_BUTTON[] = "BackButton";
  static constexpr char GAME_TIMER_PANEL[] = "TimeoutPanel";
  static constexpr char GAME_TIMER[] = "TimeOut";
  static constexpr char QUIZ_PANEL[] = "QuizPanel";
  static constexpr char QUIZ_TIMER[] = "QuizTimer";
  static constexpr char TIME_OVER_TEXT[] = "TimeOverText";
  static constexpr char MISSION_PANEL_READY_OBJ[] = "Ready";
  static constexpr char MISSION_SUCCESS_PANEL[] = "MissionSuccessPanel";
  static constexpr char MISSION_FAIL_PANEL[] = "MissionFailPanel";
  static constexpr char EXIT_BUTTON[] = "ExitButton";
  static constexpr char HELP_PANEL[] = "HelpPanel";
  static constexpr char START_PANEL[] = "StartBG";
  static constexpr char START_BUTTON[] = "StartButton";
  static constexpr char QUIZ_O_BUTTON[] = "OButton";
  static constexpr char QUIZ_X_BUTTON[] = "XButton";
  static constexpr float BlackholeDistance = 0.95f;
  static constexpr int kPoolSize = 3;
  static constexpr double kQuizSeconds = 60;

  void SetHelpPanel(bool shown);
  void SetStartPanel(bool shown);
  void SetGameTimerPanel(bool shown);
  void SetMissionPanelReadyObj(bool shown);
  void SetBackButton(bool shown);
  void ActiveTimeoverText();
  void SetGameTimer(float seconds);
  // Shows one of the two; never hides either.
  void SetMissionPanel(bool success);
  void SetRightAnswerUI(const std::string& symbol, const std::string& tokenAmount);
  void SetWrongAnswerUI();
  // On both result panels; null shows their placeholder.
  void SetTokenImg(TexturePtr texture);
  void SetHelpText(const std::string& text);
  Routine SetQuizUI();
  void ClickQuizOButton();
  void ClickQuizXButton();
  void AnswerQuestions(int answer);
  void SpawnBlackhole();
  void StopSpawningBlackhole();
  void HideBlackHole(Ref<BlackHoleTrovi> blackhole);
  void HideAllBlackhole();
  Vector3 GetBlackholeRandomPoint(Vector3 point) const;

  // Whole seconds, rounded up: 59.2 shows "60".
  static std::string TimerText(float seconds);
  // The quiz clock after `elapsed` seconds: 60 less the elapsed time rounded half to even; below 0 the quiz is over.
  static int QuizRemaining(double elapsed);

  const std::vector<Ref<BlackHoleTrovi>>& Pool() const { return _blackholePool; }
  bool QuizShown() const;

  Event<> ClickHelpPanelStartButtonCallback;
  Event<> ClickStartPanelStartButtonCallback;
  Callback<Ref<SceneObject>()> GetPibboPosCallback;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine SpawnBlackholeRoutine();
  void Show(const Ref<SceneObject>& panel, bool shown);

  Ref<Text> _helpText, _coinCountText, _gameTimer, _quizMessage, _quizTimer;
  Ref<SceneObject> _timeoverText, _missionPanelReady, _gameTimerPanel, _quizPanel, _missionSuccessPanel,
      _missionFailPanel, _helpPanel, _startPanel;
  Ref<Button> _backButton;
  Ref<RawImage> _failTokenRawImg, _successTokenRawImg;
  std::string _blackHoleTemplate;  // the portal's resource path
  bool _quizAnswerComplete = false;
  std::vector<Ref<BlackHoleTrovi>> _blackholePool;
  RoutineHandle _spawnBlackholeCo;
};

}  // namespace Trovi
