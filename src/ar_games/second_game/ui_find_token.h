/*
 * Keeps the game's progress in one GAME_STATE value, which the button handlers ask ChangeState to
 * replace. Closing the help asks for Summon, the summon button for Ready and the start button for
 * Play. The longer stretches, such as the search and the quiz, are declared as routines beside the
 * plain methods that take answers and results. All of them share the panel handles and the flags
 * kept at the end of the class.
 */
#pragma once

#include <string>

#include "core/ui_base.h"
#include "engine/scene/routine.h"
#include "records/mining.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace Trovi {

// The second token-finding game's screen: help, summoning, the 60-second search, the O/X quiz of a find, the result
// and the ways out.
class UIFindToken final : public UIBase {
 public:
  enum class GAME_STATE { None, Notice, Summon, Ready, Play, FindingToken, OpenPortal, End };
  static constexpr float READY_SECONDS = 3;
  static constexpr int QUIZ_SECONDS = 60;

  void ChangeState(GAME_STATE state);
  GAME_STATE State() const { return _curGameState; }

  // None of these three handlers looks at the current state, so a second press calls ChangeState
  // again with the same value.
  void OnClickStartButton() { ChangeState(GAME_STATE::Play); }
  void OnClickSummonButton() { ChangeState(GAME_STATE::Ready); }
  void OnClickHelpCloseButton() { ChangeState(GAME_STATE::Summon); }
  void OnClickBackButton();
  void OnClickQuizOButton();
  void OnClickQuizXButton();
  void OnClickCloseButton();

  // The Ref comes in by value: a routine can go on after the call that started it has returned,
  // when a reference to the caller's handle could dangle.
  Routine OpenPortal(bool succeeded, Ref<SceneObject> blackhole);
  void CompleteQuizDataLoading();
  void AnswerQuestions(int quizanswerNum);
  void RequestQuizAnswer(uint64_t quizID, int quizAnswer, const std::string& randomBoxResult);
  void CompleteGetTokenMiningResult(const API::RandomTokenMiningResultResponse& response);
  void SetRightAnswerUI(const std::string& tokenAmount);
  void SetWrongAnswerUI();
  void SetMissionPanel(bool success);
  void FailedResult();
  void ShowFinalResult() { FailedResult(); }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void EnterState(GAME_STATE state);
  // Empty for each state, so a panel or sound that a state started has to be ended by other code.
  void ExitState(GAME_STATE /*state*/) {}
  Routine WaitForPibbo();
  Routine StartSearch();
  Routine RunQuiz();
  Routine ShowSuccessNextFrame();
  Routine SetDeactiveAnim(Ref<SceneObject> obj, Ref<SceneObject> nextObj);
  void ShowQuizFailure();
  void PlaySound(const std::string& name, bool loop = false);

  Ref<SceneObject> _timeoutPanel, _missionPanel, _missionReadyPanel, _missionStartPanel, _helpPanel, _quizPanel,
      _startPanel, _summonPanel, _missionFailPanel, _missionSuccessPanel, _timeOverText;
  Ref<Text> _countdown, _tutorialText, _coinCountText, _quizMessage, _quizTimer;
  Ref<Button> _backButton;
  bool _timerActivating = false;
  bool _quizAnswerComplete = false;
  bool _isUnder5SecondSoundPlaying = false;
  GAME_STATE _curGameState = GAME_STATE::None;
  Ref<Animator> anim;
};

}  // namespace Trovi
