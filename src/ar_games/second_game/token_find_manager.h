#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/geometry.h"
#include "engine/scene/routine.h"
#include "records/mini_game.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace Trovi {

// The second token-finding game's scene: the mascot rises from the ground, black-hole portals appear round it in
// waves, the mascot flies to a portal that was found, and a quiz is loaded for the find.
class TokenFindManager final : public MonoSingleton<TokenFindManager> {
 public:
  static constexpr char BLACKHOLE_TOUCH_SOUND[] = "BlackholeTouch";
  static constexpr char RIGHT_ANSWER_SOUND[] = "RightAnswer";
  static constexpr char WRONG_ANSWER_SOUND[] = "WrongAnswer";
  static constexpr char UNDER_5_SECOND_SOUND[] = "Under5Second_FindingToken";
  // The mascot lies in the monsters' "Character/" folder, which a "character/" would only duplicate in another case.
  static constexpr char PIBBO_PATH[] = "Character/pibbo/pibbo";
  static constexpr char PIBBO_CONTROLLER[] = "Character/pibbo/findtoken";
  static constexpr size_t POOL_SIZE = 3;
  // Raised once a quiz has been chosen; the screen listens while it waits for one.
  using CompleteQuizLoad = Event<>;

  float BlackholeDistance = 0.95f;
  // A wave picks one row and makes one portal for each of its entries.
  std::array<std::array<float, 3>, 3> lerpValueList{{{0.5f, 0, 1}, {0, 0.5f, 1}, {0.5f, 0, 0}}};
  float RemainedTime = 0;
  int CouponCount = 0;
  bool IsPibboReady = false;
  bool EnableSpawnBlackhole = false;
  RoutineHandle SpawnBlackholeCo;
  Ref<SceneObject> MyPibbo;
  Ref<Camera> ArCamera;
  Ref<Component> ARCamPhysicsRaycaster;
  Ref<SceneObject> GroundSpot;
  Ref<SceneObject> CoinEffectPos;
  API::GetQuizListResponse::Data QuizInfo;
  CompleteQuizLoad QuizeLoadComplete;
  // Raised instead when the server has no quiz to give.
  Event<> QuizListEmpty;

  void StartSpawn();
  Routine SpawnBlackhole();
  void StopSpawningBlackhole();
  void HideAllBlackhole();
  Routine ApproachToBlackhole(bool succeeded, Ref<SceneObject> blackhole);
  Routine ReposePibbo(Vector3 lastPos, bool succeeded);
  void ChangeIdlePibbo();
  void IdlePibbo();
  Routine RaisePibbo();
  Routine SetPibboScale();
  void PlayMoveFlyAnim();
  void PlayQuizSequence() { RequestQuizData(); }
  void CompleteCouponListLoad(const API::GetQuizListResponse& response);
  uint64_t GetQuizID() const { return QuizInfo.quiz_id; }
  bool PickupCoupon() const;
  bool IsTimeout() const { return RemainedTime <= 0; }
  void OnClickRestartGame();
  void StartMiningToken(const std::string& spotID);
  void SetRaycasterEnabled(bool enabled);
  void FacePibboToCamera();

  const std::vector<Ref<SceneObject>>& BlackholePool() const { return _blackholePool; }
  int SelectedQuizIndex() const { return _selectedQuizIndex; }

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void SetPortalEffect();
  Routine SpawnPibbo();
  void RequestQuizData();
  // Where a wave's portal would stand, before the pull towards the world's origin.
  Vector3 SpawnPoint(Vector3 origin, Vector3 flatForward) const;
  void PlaceBlackhole(Vector3 point);
  Ref<SceneObject> FirstHiddenBlackhole() const;
  void SetPibboState(int state);
  Routine WaitWhileState(const std::string& state);

  std::string _blackHoleTemplate;
  std::string _portalTemplate;
  Ref<SceneObject> _portalEffect;
  Ref<SceneObject> _pibboSpawnPos;
  std::vector<Ref<SceneObject>> _blackholePool;
  Ref<Animator> _pibboAnim;
  std::vector<API::GetQuizListResponse::Data> _quizList;
  int _selectedQuizIndex = -1;
};

}  // namespace Trovi
