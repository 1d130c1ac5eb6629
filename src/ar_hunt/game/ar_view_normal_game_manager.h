#pragma once

#include "ar_hunt/game/ar_view_game_manager.h"
#include "ar_hunt/game/hunt_results.h"

namespace Trovi {

namespace API {
struct FinishMonsterHuntResponse;
struct FinishedDailyMonsterResponse;
}  // namespace API

// The game of ArViewScene: summoned, store and daily monsters and the tutorial's.
class ARViewNormalGameManager final : public ARViewGameManager {
 public:
  // The result as the server gets it, written by NormalResultJson.
  using ResultData = BattleRecord;

  void SendGameResult() override;
  // The tutorial's pointers at the clock and the HP bar; null outside the tutorial's screen.
  Ref<SceneObject> HealthTutorialGuideLine;
  Ref<SceneObject> TimeTutorialGuideLine;

 private:
  bool InitGame() override;
  void BeginPlay() override;
  void CalcGuideLineValue(float& perfectLine, float& goodLine) override;
  float SlideSpeed() const override { return 3; }
  void SetGradeRange();
  bool InitMonster(GeoPoint userPosition) override;
  void SendMileageGameResult(const std::string& result);
  void SendNoneMileageGameResult(const std::string& result);
  void CompleteSendNoneMileageGameResult(const API::FinishMonsterHuntResponse& reply);
  void CompleteSendMileageGameResult(const API::FinishedDailyMonsterResponse& reply);
  void ShowResult(HuntResultParam param);

  bool _reportTutorial = false;
};

}  // namespace Trovi
