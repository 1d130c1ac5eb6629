/*
 * Carries one game from the start screens' session data to the result and back to the map.
 * SetMiningToken must run before the scene starts, because Start copies the play time from the
 * shared record. Awake finds the scene's parts and builds the states, Start connects the callbacks
 * and enters the first state, and from then on ChangeState moves the game along. A quiz answer and
 * a retire share one result command and differ in the payload and the completion handler. The
 * exits meet in LeaveToMap.
 */
#include "ar_games/token_finding/finding_token_manager.h"

#include <algorithm>

#include "api/mining.h"
#include "ar_games/token_finding/black_hole_trovi.h"
#include "ar_games/token_finding/finding_token_states.h"
#include "ar_games/token_finding/physics_raycaster.h"
#include "ar_games/token_finding/pibbo_state_controller.h"
#include "ar_games/token_finding/ui_finding_token.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/scene/scene_controller.h"
#include "core/sound/sound_center.h"
#include "engine/base/json.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/world/camera.h"
#include "main/home/ui_home_page.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "net/command/web_net.h"
#include "net/command/web_net_manager.h"
#include "net/request_cipher.h"

namespace Trovi {
namespace {

constexpr uint8_t kTokenTutorial = static_cast<uint8_t>(TUTORIAL_SCENE::FindingToken) + 1;
constexpr double kRetireFallbackSeconds = 10;
constexpr float kWarningSeconds = 5;

uint8_t& TokenTutorialDone() { return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_token; }

std::string SoundPath(const char* name) { return PathManager::FINDING_TOKEN_PATH + name; }

}  // namespace

FindingTokenManager::FindingTokenData& FindingTokenManager::FindingTokenGameData() {
  return PerRun<FindingTokenData>();
}

// The probability is compared with a roll in PickupCoupon. For rolls from 0 to 1, the 1.1 of close
// mining lies above them all, so each tap wins, while 0.3 lets about three taps in ten win.
void FindingTokenManager::SetMiningToken(bool isCloseMining, std::string sessionID, std::string spotID) {
  FindingTokenGameData() = {.PlayTime = 60,
                            .CouponProbability = isCloseMining ? 1.1f : 0.3f,
                            .IsCloseMiningToken = isCloseMining,
                            .MiningSessionID = std::move(sessionID),
                            .MiningSpotID = std::move(spotID)};
}

// Going through uint32_t first drops the high bits: 4294967297 becomes 1, and 4294967295 becomes
// -1.
int32_t FindingTokenManager::QuizIdOf(uint64_t quizId) { return static_cast<int32_t>(static_cast<uint32_t>(quizId)); }

std::string FindingTokenManager::ResultJson(const FindingTokenResultData& record) {
  Json json = Json::Object();
  json.Set("mining_session_id", record.mining_session_id);
  json.Set("random_box_result", record.random_box_result);
  json.Set("quiz_id", record.quiz_id);
  json.Set("quiz_answer", record.quiz_answer);
  return json.Dump();
}

// Defined here and not in the header, because the unique_ptr array needs the complete state types
// to destroy its elements, and the header only declares them.
FindingTokenManager::FindingTokenManager() = default;
FindingTokenManager::~FindingTokenManager() = default;

void FindingTokenManager::Awake() {
  MonoSingleton::Awake();
  _uiFindingToken = SceneObject::FindAnywhere(UI_CANVAS)->GetComponent<UIFindingToken>();
  _pibboStateController = SceneObject::FindAnywhere(PIBBO_STATE_CONTROLLER)->GetComponent<PibboStateController>();
  // Slot 0, for None, stays empty, so StateOf(None) gives null and must not be called through.
  StateArray[static_cast<size_t>(GameState::Start)] = std::make_unique<StartState>(*this);
  StateArray[static_cast<size_t>(GameState::Playing)] = std::make_unique<PlayingState>(*this);
  StateArray[static_cast<size_t>(GameState::End)] = std::make_unique<EndState>(*this);
  const Ref<SceneObject> camera = SceneObject::FindAnywhere("ARCamera");
  ArCamera = camera->GetComponent<Camera>();
  ARCamPhysicsRaycaster = camera->GetComponent<PhysicsRaycaster>();
}

void FindingTokenManager::Start() {
  // Until this line the remaining time is 0 and IsTimeout() is true. The state change comes last,
  // so that the first Enter finds the clock and the callbacks ready.
  _remainedTime = FindingTokenGameData().PlayTime;
  _pibboStateController->Idle().SpawnBalckholeCallback.Add(this, &FindingTokenManager::SpawnBlackhole);
  _pibboStateController->Approach().HideBlackHoleCallback.Add(this, &FindingTokenManager::HideBlackhole);
  _uiFindingToken->GetPibboPosCallback = {this, &FindingTokenManager::GetPibboPos};
  ChangeState(GameState::Start);
}

// The warning loop would otherwise play on in the main scene after a retire or an exit.
void FindingTokenManager::OnDestroy() {
  MonoSingleton::OnDestroy();
  const Ref<SoundCenter> sound = SoundCenter::GetInstance();
  sound->StopSound();
  sound->BGPlaySound(PathManager::BGM_SOUND_PATH + "rpg_19_loop", {.b_asyncFlag = false});
  sound->BGPauseSound(true);
}

FindingTokenManager::FindingTokenSceneStateBase* FindingTokenManager::StateOf(GameState state) const {
  return StateArray[static_cast<size_t>(state)].get();
}

FindingTokenManager::PlayingState& FindingTokenManager::Playing() const {
  return static_cast<PlayingState&>(*StateOf(GameState::Playing));
}

// Asking for the current state does nothing, so Enter does not run twice. The new state is stored
// before Enter, so code called from there already sees it, and a further change made there exits
// the right state.
void FindingTokenManager::ChangeState(GameState state) {
  if (state == _currentState) return;
  if (_currentState != GameState::None) StateOf(_currentState)->Exit();
  _currentState = state;
  StateOf(state)->Enter();
}

void FindingTokenManager::Update() {
  if (_currentState == GameState::Playing) StateOf(_currentState)->Update();
}

void FindingTokenManager::TickTimer() {
  if (!_timerActivating) return;
  // Clamped at zero: with 0.01 seconds left and a frame of 0.02, the screen shows 0 and not a
  // negative time.
  _remainedTime = std::max(0.0f, _remainedTime - static_cast<float>(Time::Delta()));
  _uiFindingToken->SetGameTimer(_remainedTime);
  // The flag starts the looping sound once; without it, each frame of the last five seconds would
  // start it again.
  if (_remainedTime <= kWarningSeconds && !_isUnder5SecondSoundPlaying) {
    SoundCenter::GetInstance()->PlaySound(SoundPath(UNDER_5_SECOND_SOUND), {.b_loop = true});
    _isUnder5SecondSoundPlaying = true;
  }
  if (_remainedTime <= 0) {
    SoundCenter::GetInstance()->StopSound();
    ChangeState(GameState::End);
  }
}

bool FindingTokenManager::PickupCoupon() const { return Random::Value() <= FindingTokenGameData().CouponProbability; }

int FindingTokenManager::GetQuizID() const { return QuizIdOf(_quizInfo.quiz_id); }

void FindingTokenManager::SpawnBlackhole() {
  if (Playing().CurrentSubState != PlayingState::PlayingSubState::OpenPortal) _uiFindingToken->SpawnBlackhole();
}

void FindingTokenManager::HideBlackhole(Ref<BlackHoleTrovi> blackhole) { _uiFindingToken->HideBlackHole(blackhole); }

Ref<SceneObject> FindingTokenManager::GetPibboPos() const { return _pibboStateController->GetPibboTransform(); }

// The result.

void FindingTokenManager::RequestQuizAnswer(int quizID, int quizAnswer, const std::string& randomBoxResult) {
  auto& api = GetApi<API::RandomTokenMiningResult>();
  // The command object is shared with the retire, so the handler is set before each send.
  // Otherwise the reply could reach the one left from an earlier use.
  api.CompleteMsg = {this, &FindingTokenManager::CompleteGetTokenMiningResult};
  SendResult(
      {FindingTokenGameData().MiningSessionID, randomBoxResult, std::to_string(quizID), std::to_string(quizAnswer)});
}

void FindingTokenManager::SendResult(const FindingTokenResultData& record) {
  auto& api = GetApi<API::RandomTokenMiningResult>();
  api.RequestData().data = RequestCipher::EncryptedString(ResultJson(record));
  api.Request({this, &FindingTokenManager::FailedTokenMiningResult});
}

void FindingTokenManager::CompleteGetTokenMiningResult(const API::RandomTokenMiningResultResponse& reply) {
  DownloadImg(reply.token_image_url);
  // An empty token_count is how the reply says that the answer was wrong. The balance is then left
  // alone, but the tutorial counts as complete either way.
  if (reply.token_count.empty()) {
    _uiFindingToken->SetWrongAnswerUI();
  } else {
    _uiFindingToken->SetRightAnswerUI(reply.symbol, reply.token_count);
    PlayerInfo::GetInstnace()->SetTokenCount(reply.symbol, reply.mb_token_count);
  }
  ReportTutorial(PlayTutorialManager::kComplete);
}

// A cached picture arrives at once; one still to be downloaded is shown when it comes.
void FindingTokenManager::DownloadImg(const std::string& url) {
  _tokenTexture.Load(url, {this, &FindingTokenManager::CompleteDownloadImg});
}

void FindingTokenManager::CompleteDownloadImg(TexturePtr texture) { _uiFindingToken->SetTokenImg(std::move(texture)); }

// An error reply would leave the player with no way out, the back button being hidden by now: the failure panel's exit
// is shown instead. A retire leaves on its own.
void FindingTokenManager::FailedTokenMiningResult() {
  if (_exitRequest) return;
  _uiFindingToken->SetBackButton(false);
  _uiFindingToken->SetMissionPanel(false);
}

void FindingTokenManager::ReportTutorial(const char* status) {
  if (TokenTutorialDone() != 0) return;
  // Set before the request goes out, so a later call returns early: a retire after a completed
  // quiz does not also report a skip.
  TokenTutorialDone() = 1;
  PlayTutorialManager::RequestSetTutorialStatus(kTokenTutorial, status);
}

// The ways out.

void FindingTokenManager::RetireGame() {
  // Send() covers the queued requests as well as the one in flight.
  if (TroviWebNet::Instance()->Send() || _exitRequest) return;
  // Must be set before the result is sent: it blocks a second retire and keeps a failed reply from
  // opening the failure panel.
  _exitRequest = true;
  ReportTutorial(PlayTutorialManager::kSkip);
  GetApi<API::RandomTokenMiningResult>().CompleteMsg = {this, &FindingTokenManager::CompleteRetireGameResult};
  SendResult({FindingTokenGameData().MiningSessionID, "fail", "0", "0"});
  StartRoutine(WaitRequest());
}

void FindingTokenManager::CompleteRetireGameResult(const API::RandomTokenMiningResultResponse& /*reply*/) {
  LeaveToMap();
  _exitRequest = false;
}

Routine FindingTokenManager::WaitRequest() {
  double waited = 0;
  while (waited < kRetireFallbackSeconds) {
    co_await NextFrame();
    waited += Time::Delta();
  }
  // If the reply has already moved the player on, the scene no longer matches and there is no
  // second change. Otherwise the player leaves after ten seconds without it.
  if (SceneController::GetInstance()->_currentScene() == SCENE_GENRE::PibboForQuillvane_FINDAR) LeaveToMap();
}

void FindingTokenManager::ExitGame() {
  // Stops a waiting WaitRequest first, so that it cannot ask for another scene change.
  StopAllRoutines();
  LeaveToMap();
}

void FindingTokenManager::LeaveToMap() {
  // Set before the scene change, so that the request for the map is in place when the main scene
  // loads.
  UIHomePage::OpenMapPopUp() = true;
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
}

}  // namespace Trovi
