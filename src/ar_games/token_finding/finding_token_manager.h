#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/base/subscription.h"
#include "engine/scene/routine.h"
#include "net/images/held_picture.h"
#include "records/mini_game.h"

namespace engine {
class Camera;
}

namespace Trovi {

namespace API {
struct RandomTokenMiningResultResponse;
}

class BlackHoleTrovi;
class PhysicsRaycaster;
class PibboStateController;
class UIFindingToken;

// Runs the token-finding game in its scene: the mascot is summoned, portals appear around it for 60 seconds, a lucky
// tap turns into an O/X quiz, and the server judges the answer. Every way out returns to the map.
class FindingTokenManager final : public MonoSingleton<FindingTokenManager> {
 public:
  enum class GameState { None = 0, Start = 1, Playing = 2, End = 3, MAX = 4 };

  static constexpr char UI_CANVAS[] = "UICanvas";
  static constexpr char PIBBO_STATE_CONTROLLER[] = "PibboStateController";
  static constexpr char BLACKHOLE_TOUCH_SOUND[] = "BlackholeTouch";
  static constexpr char RIGHT_ANSWER_SOUND[] = "RightAnswer";
  static constexpr char WRONG_ANSWER_SOUND[] = "WrongAnswer";
  static constexpr char UNDER_5_SECOND_SOUND[] = "Under5Second_FindingToken";

  // What the start screens hand to the scene; each start replaces it whole.
  struct FindingTokenData {
    float PlayTime = 60;
    float CouponProbability = 1.0f;
    bool IsCloseMiningToken = false;
    std::string MiningSessionID;
    std::string MiningSpotID;
  };

  // The result's payload. All four are strings on the wire, and "success" means that the quiz was answered.
  struct FindingTokenResultData {
    std::string mining_session_id;
    std::string random_box_result;
    std::string quiz_id;
    std::string quiz_answer;
  };

  class FindingTokenSceneStateBase;
  class StartState;
  class PlayingState;
  class EndState;

  static FindingTokenData& FindingTokenGameData();
  static void SetMiningToken(bool isCloseMining, std::string sessionID, std::string spotID);
  // The signed low 32 bits of a quiz's number, as the result record carries it.
  static int32_t QuizIdOf(uint64_t quizId);
  // Compact JSON, the members in order, every value a string.
  static std::string ResultJson(const FindingTokenResultData& record);

  FindingTokenManager();
  ~FindingTokenManager() override;

  void ChangeState(GameState state);
  GameState CurrentState() const { return _currentState; }
  FindingTokenSceneStateBase* StateOf(GameState state) const;
  void RetireGame();
  void ExitGame();
  void RequestQuizAnswer(int quizID, int quizAnswer, const std::string& randomBoxResult);
  bool PickupCoupon() const;
  bool IsTimeout() const { return _remainedTime <= 0; }
  int GetQuizID() const;
  std::string GetQuizQuestion() const { return _quizInfo.question; }
  void SpawnBlackhole();
  void HideBlackhole(Ref<BlackHoleTrovi> blackhole);
  Ref<SceneObject> GetPibboPos() const;
  float RemainedTime() const { return _remainedTime; }
  bool TimerActivating() const { return _timerActivating; }

  Ref<Camera> ArCamera;
  Ref<PhysicsRaycaster> ARCamPhysicsRaycaster;
  bool EnableSpawnBlackhole = false;

  Ref<UIFindingToken> Screen() const { return _uiFindingToken; }
  Ref<PibboStateController> Pibbo() const { return _pibboStateController; }
  PlayingState& Playing() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend class PlayingState;

  void TickTimer();
  void SendResult(const FindingTokenResultData& record);
  void CompleteGetTokenMiningResult(const API::RandomTokenMiningResultResponse& reply);
  void FailedTokenMiningResult();
  void DownloadImg(const std::string& url);
  void CompleteDownloadImg(TexturePtr texture);
  void CompleteRetireGameResult(const API::RandomTokenMiningResultResponse& reply);
  void ReportTutorial(const char* status);
  Routine WaitRequest();
  void LeaveToMap();

  float _remainedTime = 0;
  bool _timerActivating = false;
  bool _isUnder5SecondSoundPlaying = false;
  GameState _currentState = GameState::None;
  std::array<std::unique_ptr<FindingTokenSceneStateBase>, 4> StateArray;
  Ref<UIFindingToken> _uiFindingToken;
  Ref<PibboStateController> _pibboStateController;
  API::GetQuizListResponse::Data _quizInfo;
  HeldPicture _tokenTexture;  // the mined token's picture, held from the scene's cache
  bool _exitRequest = false;
};

}  // namespace Trovi
