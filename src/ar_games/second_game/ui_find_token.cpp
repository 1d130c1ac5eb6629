/*
 * Drives the game's screen as a state machine, from the help notice through summoning and the
 * ready pause to the timed search, the quiz and the result panels. ChangeState does the work of
 * entering a state, Update counts the search time down in the manager's RemainedTime, and
 * OpenPortal carries a find through the mascot's flight. A successful find stops the clock and
 * asks the manager for a quiz, whose event starts RunQuiz. The answer goes to the server, and its
 * response picks the panel. Running out of time with nothing found reports a failure instead.
 */
#include "ar_games/second_game/ui_find_token.h"

#include <algorithm>
#include <cmath>

#include "api/mining.h"
#include "ar_games/second_game/token_find_data_manager.h"
#include "ar_games/second_game/token_find_manager.h"
#include "ar_games/token_finding/finding_token_manager.h"
#include "ar_games/token_finding/ui_finding_token.h"
#include "core/path_manager.h"
#include "core/scene/scene_controller.h"
#include "core/sound/sound_center.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "net/command/web_net.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

constexpr char kFoundToken[] = "운이 좋으시네요 토큰을 찾았어요";
constexpr char kQuizIntro[] = "자 이제 퀴즈만 맞추면 당신거에요";
constexpr char kNextTime[] = "다음기회에 ~!";
constexpr char kTokensWon[] = "토큰 {0}개 획득하셨습니다";
constexpr float kLastSeconds = 5;

// May be null, so the callers that can run without the scene's manager test it.
Ref<TokenFindManager> Manager() { return TokenFindManager::Instance(); }

// The live game's clocks: whole seconds rounded up, and the quiz's rounded as the live game rounds them.
std::string WholeSeconds(float seconds) { return UIFindingToken::TimerText(seconds); }

}  // namespace

void UIFindToken::Awake() {
  _timeoutPanel = Child("Timeout_Panel");
  _countdown = Child<Text>("Countdown_Text");
  _missionPanel = Child("Mission_Panel");
  _missionReadyPanel = Child("MissionReady_Panel");
  _missionStartPanel = Child("MissionStart_Panel");
  _timeOverText = Child("TimeOver_Text");
  _tutorialText = Child<Text>("Tutorial_Text");
  _coinCountText = Child<Text>("CoinCount_Text");
  _helpPanel = Child("Help_Panel");
  _quizPanel = Child("Quiz_Panel");
  _quizMessage = Child<Text>("QuizMessage_Text");
  _quizTimer = Child<Text>("QuizTimer_Text");
  _startPanel = Child("Start_Panel");
  _summonPanel = Child("Summon_Panel");
  _missionFailPanel = Child("MissionFail_Panel");
  _missionSuccessPanel = Child("MissionSuccess_Panel");
  _backButton = Child<Button>("Back_Btn");

  _startPanel->Child<Button>("Start_Btn")->OnClick.Add(this, &UIFindToken::OnClickStartButton);
  _backButton->OnClick.Add(this, &UIFindToken::OnClickBackButton);
  Child<Button>("Summon_Btn")->OnClick.Add(this, &UIFindToken::OnClickSummonButton);
  Child<Button>("QuizO_Btn")->OnClick.Add(this, &UIFindToken::OnClickQuizOButton);
  Child<Button>("QuizX_Btn")->OnClick.Add(this, &UIFindToken::OnClickQuizXButton);
  Child<Button>("HelpClose_Btn")->OnClick.Add(this, &UIFindToken::OnClickHelpCloseButton);
  Child<Button>("QuizExit_Btn")->OnClick.Add(this, &UIFindToken::OnClickCloseButton);
  Child<Button>("MissionFailExit_Btn")->OnClick.Add(this, &UIFindToken::OnClickCloseButton);
  // Without an exit of its own, the success panel would leave a won game no way out: the quiz hid the back button.
  Child<Button>("MissionSuccessExit_Btn")->OnClick.Add(this, &UIFindToken::OnClickCloseButton);
  // A template binds no handlers of its own, so the scene's binding of both restarts, to the manager's restart of the
  // live game, is made here.
  const auto restart = [] {
    if (const auto manager = Manager()) manager->OnClickRestartGame();
  };
  Child<Button>("QuizRestart_Btn")->OnClick.Add(this, restart);
  Child<Button>("MissionFailRestart_Btn")->OnClick.Add(this, restart);
  // Comes last because entering Notice switches on the help panel, which must have been looked up
  // by then.
  ChangeState(GAME_STATE::Notice);
}

void UIFindToken::Start() {
  if (const auto manager = Manager()) {
    manager->QuizeLoadComplete.Add(this, &UIFindToken::CompleteQuizDataLoading);
    manager->QuizListEmpty.Add(this, &UIFindToken::ShowQuizFailure);
  }
  // Stays hidden through the notice; entering Summon brings it up.
  _backButton->Object()->SetActive(false);
}

// The last seconds' loop would otherwise go on over whatever scene comes next.
void UIFindToken::OnDestroy() {
  if (_isUnder5SecondSoundPlaying) SoundCenter::GetInstance()->StopSound();
}

void UIFindToken::ChangeState(GAME_STATE state) {
  // Asking for the present state again does nothing, so its entry work, such as the failure sent
  // by End, is not done twice in a row.
  if (state == GAME_STATE::None || state == _curGameState) return;
  ExitState(_curGameState);
  // Set before EnterState, so that code run on entering already sees the new state.
  _curGameState = state;
  EnterState(state);
}

void UIFindToken::EnterState(GAME_STATE state) {
  const Ref<TokenFindManager> manager = Manager();
  switch (state) {
    case GAME_STATE::None:
    case GAME_STATE::FindingToken:
      break;
    case GAME_STATE::Notice:
      _helpPanel->SetActive(true);
      break;
    case GAME_STATE::Summon:
      _backButton->Object()->SetActive(true);
      // The summon panel is handed over as the follower and appears only when the help panel has
      // gone.
      StartRoutine(SetDeactiveAnim(_helpPanel, _summonPanel));
      break;
    case GAME_STATE::Ready:
      _summonPanel->SetActive(false);
      if (manager) manager->StartSpawn();
      StartRoutine(WaitForPibbo());
      break;
    case GAME_STATE::Play:
      StartRoutine(SetDeactiveAnim(_startPanel, nullptr));
      // Fills the clock but doesn't start it: the time stands still until StartSearch sets
      // _timerActivating after the ready pause.
      if (manager) manager->RemainedTime = TokenFindDataManager::SharedData().PlayTime;
      _timeoutPanel->SetActive(true);
      _countdown->SetPlainText(WholeSeconds(manager ? manager->RemainedTime : 0));
      _missionReadyPanel->SetActive(true);
      StartRoutine(StartSearch());
      break;
    case GAME_STATE::OpenPortal:
      // No new portals appear while the mascot flies to the chosen one.
      if (manager) manager->StopSpawningBlackhole();
      break;
    case GAME_STATE::End:
      _timerActivating = false;
      if (manager) {
        // Spawning stops before the portals are hidden; the other way round, a wave still running
        // could show one again.
        manager->StopSpawningBlackhole();
        manager->HideAllBlackhole();
      }
      _timeOverText->SetActive(true);
      _timeoutPanel->SetActive(false);
      SoundCenter::GetInstance()->StopSound();
      // The loop has just been stopped, so OnDestroy has no sound left to end.
      _isUnder5SecondSoundPlaying = false;
      // A count above 0 means that a token was found and the quiz decides the result, so no
      // failure is sent then.
      if (!manager || manager->CouponCount == 0) FailedResult();
      break;
  }
}

// Polls once per frame until the mascot's spawn routine reports it ready, so the start button
// can't be pressed before it stands there.
Routine UIFindToken::WaitForPibbo() {
  while (!Manager() || !Manager()->IsPibboReady) co_await NextFrame();
  _startPanel->SetActive(true);
  Manager()->FacePibboToCamera();
}

Routine UIFindToken::StartSearch() {
  co_await Seconds(READY_SECONDS);
  _timerActivating = true;
  _missionReadyPanel->SetActive(false);
  _missionStartPanel->SetActive(true);
  if (const auto manager = Manager()) {
    // The manager's Start turned taps off; from here on portals can be touched.
    manager->SetRaycasterEnabled(true);
    // Run by the manager, with its handle kept there, because StopSpawningBlackhole stops the wave
    // through that handle.
    manager->SpawnBlackholeCo = manager->StartRoutine(manager->SpawnBlackhole());
  }
}

// Starts the panel's closing animation and gives it half a second before switching the panel off.
// A panel without an animator just waits out the same time.
Routine UIFindToken::SetDeactiveAnim(Ref<SceneObject> obj, Ref<SceneObject> nextObj) {
  anim = obj->GetComponentInChildren<Animator>();
  if (anim) anim->SetBool("IsVisibleBG", false);
  co_await Seconds(0.5);
  obj->SetActive(false);
  if (nextObj) nextObj->SetActive(true);
}

void UIFindToken::Update() {
  const Ref<TokenFindManager> manager = Manager();
  if (!_timerActivating || !manager) return;
  // Held at 0, so a long last frame can't show a negative time: 0.01 left and a frame of 0.03
  // gives 0, not -0.02.
  manager->RemainedTime = std::max(0.f, manager->RemainedTime - static_cast<float>(Time::Delta()));
  _countdown->SetPlainText(WholeSeconds(manager->RemainedTime));
  // The flag lets the looping sound start once, on the first frame at or below five seconds,
  // instead of on every frame after it.
  if (manager->RemainedTime <= kLastSeconds && !_isUnder5SecondSoundPlaying) {
    _isUnder5SecondSoundPlaying = true;
    PlaySound(TokenFindManager::UNDER_5_SECOND_SOUND, true);
  }
  if (manager->RemainedTime <= 0) {
    SoundCenter::GetInstance()->StopSound();
    ChangeState(GAME_STATE::End);
  }
}

Routine UIFindToken::OpenPortal(bool succeeded, Ref<SceneObject> blackhole) {
  ChangeState(GAME_STATE::OpenPortal);
  const Ref<TokenFindManager> manager = Manager();
  if (!manager) co_return;
  // Waits for the flight and the touch, but not for the way back. Update goes on counting
  // meanwhile, so the game may have reached End when this resumes.
  co_await manager->StartRoutine(manager->ApproachToBlackhole(succeeded, blackhole));
  PlaySound(TokenFindManager::BLACKHOLE_TOUCH_SOUND);
  // A find that comes in after the end no longer counts: it raises no coupon count and loads no
  // quiz.
  if (_curGameState != GAME_STATE::End) {
    if (succeeded) {
      // The clock stops first, so the search can't time out while the quiz is loading or being
      // answered.
      _timerActivating = false;
      ++manager->CouponCount;
      _tutorialText->SetPlainText(kFoundToken);
      manager->SetRaycasterEnabled(false);
      manager->PlayQuizSequence();
    } else {
      // Entering OpenPortal cleared this flag. The mascot is still on its way back and rests at
      // least two seconds more, so ChangeIdlePibbo finds the flag set and starts the next wave.
      manager->EnableSpawnBlackhole = true;
    }
  }
  // Leaving OpenPortal matters for the next touch: ChangeState would drop a repeat of the same
  // state, and the running wave would not be stopped.
  ChangeState(GAME_STATE::FindingToken);
}

void UIFindToken::CompleteQuizDataLoading() {
  // Unhooked after the first quiz, so another list can't start a second quiz over this one.
  if (const auto manager = Manager()) manager->QuizeLoadComplete.Remove(this, &UIFindToken::CompleteQuizDataLoading);
  StartRoutine(RunQuiz());
}

// The quiz clock counts whole seconds, rounded, so 60.4 seconds still show 0 and 60.6 end it.
Routine UIFindToken::RunQuiz() {
  _quizMessage->SetPlainText(Manager()->QuizInfo.question);
  co_await Seconds(2);
  _tutorialText->SetPlainText(kQuizIntro);
  _backButton->Object()->SetActive(false);
  // The search is over: its stopped clock and its call to touch a portal would stand beside the quiz's own.
  _timeoutPanel->SetActive(false);
  _missionStartPanel->SetActive(false);
  _quizPanel->SetActive(true);
  _quizTimer->SetPlainText(Format("{0}", QUIZ_SECONDS));
  // Taken after the two-second pause and with the panel already up, so reading the intro costs no
  // answering time.
  const double start = Time::Now();
  _quizAnswerComplete = false;
  while (!_quizAnswerComplete) {
    const int left = UIFindingToken::QuizRemaining(Time::Now() - start);
    _quizTimer->SetPlainText(Format("{0}", std::max(0, left)));
    // Zero is still playable; only a value below it ends the quiz, and the text is held at 0 so
    // that -1 never shows.
    if (left < 0) {
      _missionFailPanel->SetActive(true);
      _quizPanel->SetActive(false);
      co_return;
    }
    co_await NextFrame();
  }
  // Reached only through an answer. The result panel is not opened here but when the server
  // responds or the request fails.
  _quizPanel->SetActive(false);
}

void UIFindToken::OnClickQuizOButton() {
  // Ends RunQuiz's loop on its next pass, so the quiz can't run out while the answer is on its
  // way.
  _quizAnswerComplete = true;
  AnswerQuestions(1);
}

void UIFindToken::OnClickQuizXButton() {
  _quizAnswerComplete = true;
  AnswerQuestions(2);
}

void UIFindToken::AnswerQuestions(int quizanswerNum) {
  // "success" tells that the portal held a token, not that the answer is right. O is sent as 1 and
  // X as 2, and the response decides between the right and wrong screens.
  RequestQuizAnswer(Manager()->GetQuizID(), quizanswerNum, "success");
}

// The quiz goes out as the live game sends it, the low 32 bits read as signed, so that the server knows it again.
void UIFindToken::RequestQuizAnswer(uint64_t quizID, int quizAnswer, const std::string& randomBoxResult) {
  auto& api = GetApi<API::RandomTokenMiningResult>();
  // An id of 4294967297 goes out as 1, and 4294967295 as -1. The data must be sealed into the
  // request before it is sent.
  api.RequestData().data = TokenFindDataManager::SealResult(
      randomBoxResult, std::to_string(FindingTokenManager::QuizIdOf(quizID)), std::to_string(quizAnswer));
  api.CompleteMsg = {this, &UIFindToken::CompleteGetTokenMiningResult};
  // The answer's panel and the back button are gone by now, so a result that fails ends on the failure panel, whose
  // exit is the way out.
  api.Request({this, [this] { SetMissionPanel(false); }});
}

void UIFindToken::CompleteGetTokenMiningResult(const API::RandomTokenMiningResultResponse& response) {
  // An empty token count stands for a wrong answer; any other text is shown as the amount won.
  if (response.token_count.empty()) return SetWrongAnswerUI();
  SetRightAnswerUI(response.token_count);
}

void UIFindToken::SetRightAnswerUI(const std::string& tokenAmount) {
  PlaySound(TokenFindManager::RIGHT_ANSWER_SOUND);
  _coinCountText->SetPlainText(Format(kTokensWon, tokenAmount));
  StartRoutine(ShowSuccessNextFrame());
}

Routine UIFindToken::ShowSuccessNextFrame() {
  co_await NextFrame();
  // One frame after the amount was written, so the panel doesn't open in the same frame as its
  // text changes.
  SetMissionPanel(true);
}

void UIFindToken::SetWrongAnswerUI() {
  PlaySound(TokenFindManager::WRONG_ANSWER_SOUND);
  _tutorialText->SetPlainText(kNextTime);
  SetMissionPanel(false);
}

// Only switches a panel on, so calling it again for the same outcome changes nothing. FailedResult
// relies on this, as its own response may ask for the failure panel once more.
void UIFindToken::SetMissionPanel(bool success) {
  (success ? _missionSuccessPanel : _missionFailPanel)->SetActive(true);
}

void UIFindToken::FailedResult() {
  _missionPanel->SetActive(false);
  // No quiz was asked, so id and answer go out as 0. The failure panel opens right away without
  // waiting for the response.
  RequestQuizAnswer(0, 0, "fail");
  SetMissionPanel(false);
}

// With no quiz to ask, the find ends as a failure; nothing is sent, as when the quiz runs out.
void UIFindToken::ShowQuizFailure() {
  _backButton->Object()->SetActive(false);
  SetMissionPanel(false);
}

void UIFindToken::OnClickBackButton() {
  // While Send() holds, the tap is ignored and no second command is added.
  if (TroviWebNet::Instance()->Send()) return;
  // Stops this screen's running steps before the failure is sent, so that no panel or quiz comes
  // up while the scene waits for the response.
  StopAllRoutines();
  TokenFindDataManager::ClickBackButton();
}

// Shared by the exits of the quiz and of both result panels. Unlike the back button it sends
// nothing and changes the scene at once.
void UIFindToken::OnClickCloseButton() {
  StopAllRoutines();
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
}

void UIFindToken::PlaySound(const std::string& name, bool loop) {
  // The manager's sound constants are bare names, so the folder is put in front here.
  SoundCenter::GetInstance()->PlaySound(PathManager::FINDING_TOKEN_PATH + name, {.b_loop = loop});
}

}  // namespace Trovi
