#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "ar_hunt/game/ar_view_game_manager.h"
#include "ar_hunt/game/hunt_results.h"
#include "core/scene/scene_controller.h"
#include "records/hunt.h"
#include "support/app/app_test.h"

namespace Trovi {

class ARViewMarker;

// Keeps what the result popups were asked to show, and leaves for the map as they do.
struct ResultsShown final : HuntResultPopups {
  void ShowHuntResult(const HuntResultParam& param) override {
    hunt = param;
    ReturnToMap();
  }
  void ShowBossResult(const BossResultParam& param) override {
    boss = param;
    ReturnToMap();
  }
  std::optional<HuntResultParam> hunt;
  std::optional<BossResultParam> boss;
};

// The map's summoned monsters, as a test sets them.
struct CachedSummons final : SummonedMonsterCache {
  API::RenewalMonsterPositionResponse* Monsters() override { return &monsters; }
  API::RenewalMonsterPositionResponse monsters;
};

// A hunt in its AR scene, against the sandbox. The player's taps have a power of exactly 100, so that each grade's
// damage is known: GOOD 60, GREAT 100, PERFECT 150, and 300 for the third perfect in a row.
class HuntTest : public AppTest {
 protected:
  void SetUp() override;

  // The store monster of spot 1, 몽글이 (600 HP, a 1.6 s ring: good 30–62 %, perfect 62–82 %, great 82–96 %).
  Ref<ARViewGameManager> StartStoreMonster();
  // Asks for it and enters its hunt once the server answers.
  void RequestStoreMonster();
  // The boss event's 도깨비 대왕 (5000 HP, phases at 70 % and 35 %).
  Ref<ARViewGameManager> StartBossEvent();
  // Waits for the hunt's scene to begin the search for its monster.
  Ref<ARViewGameManager> WaitForTheSearch();
  // Turns the camera onto the monster and taps it, then waits out the notice and the countdown.
  void FindAndTapMonster();
  void WaitForBattle();
  // The marker now out, or null.
  Ref<ARViewMarker> LiveMarker() const;
  // Starts a store monster's hunt and waits for the battle's first marker.
  Ref<ARViewMarker> FirstStoreHuntMarker();
  // Whether a clip of that name is playing on the sound centre, music or effect.
  static bool Playing(std::string_view clip);
  // Waits for the next marker and presses it once its ring has `remaining` seconds left or fewer.
  void PressMarkerAt(float remaining);
  // The result the server deciphered from the last request of that code.
  Json LastResult(const std::string& code) const;
  // Hands over a hunt of that kind near the boss event's spot, for the map's summoned entry 1, as a hunt's writer
  // does but for the monster's row, which the caller sets.
  static HuntHandOff& HandOffHunt(HuntHandOff::MONSTER_TYPE type, const std::string& session);
  // Opens the hunt's scene with a fresh request log, the server set to give that reply once, and no result shown yet.
  void EnterAnswering(SCENE_GENRE scene, const std::string& code, const std::string& reply);

  Ref<ARViewGameManager> game;
  std::shared_ptr<ResultsShown> results = std::make_shared<ResultsShown>();
};

}  // namespace Trovi
