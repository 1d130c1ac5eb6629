#pragma once

#include "ar_hunt/game/ar_view_game_manager.h"

namespace Trovi {

class BossBattleState;
class EdgeFlashEffect;

namespace API {
struct FinishMonsterHuntResponse;
struct FinishedBossEventGameResponse;
struct FinishedDailyMonsterResponse;
}  // namespace API

// The game of ArViewBossScene: boss events, and summoned, store and daily bosses. Three phases.
class ARViewBossGameManager final : public ARViewGameManager {
 public:
  // The result as the server gets it, written by BossResultJson.
  using BossGameResultData = BattleRecord;

  void SendGameResult() override;
  void DamageOnMonster(GRADE grade, bool criticalDamage) override;
  Ref<BossBattleState> BossBattle() const { return _bossBattleState; }

 private:
  bool InitGame() override;
  void BeginPlay() override;
  void CalcGuideLineValue(float& perfectLine, float& goodLine) override;
  float SlideSpeed() const override { return 2.5f; }
  void SetGradeRange();
  bool InitMonster(GeoPoint userPosition) override;
  void SendMileageGameResult(const std::string& result);
  void SendMapPinMonsterGameResult(const std::string& result);
  void SendNoneMileageGameResult(const std::string& result);
  void CompleteSendNoneMileageGameResult(const API::FinishedBossEventGameResponse& reply);
  void CompleteSendMileageGameResult(const API::FinishedDailyMonsterResponse& reply);
  void CompleteRandomPinGameResult(const API::FinishMonsterHuntResponse& reply);

  Ref<EdgeFlashEffect> _edgeFlashEffect;  // on the boss's model; a figure may have none
  Ref<BossBattleState> _bossBattleState;
  std::string _targetImgName;
};

}  // namespace Trovi
