/*
 * Registers gallery entries that show the hunt's monsters, its boss and its AR scenes without a
 * server's reply. The figure entries build a stage, place monsters on it and put them into a
 * state. The scene entries fill the shared hand-off themselves, as a start command's reply
 * otherwise would, and then load the AR scene, which reads it. The battle entry also hooks the
 * scene's loading, to switch the AR off once the game runs.
 */
#include "ar_hunt/hunt_gallery.h"

#include <array>
#include <string>

#include "ar_hunt/game/ar_view_game_manager.h"
#include "ar_hunt/monsters/ar_view_boss_monster.h"
#include "ar_hunt/monsters/ar_view_normal_monster.h"
#include "core/player/player_info.h"
#include "engine/base/per_run.h"
#include "engine/scene/gallery.h"
#include "engine/scene/scenes.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/battle_tables.h"

namespace Trovi {
namespace {

using NormalState = ARViewNormalMonster::AnimationState;
using BossState = ARViewBossMonster::AnimationState;

// One figure of the group picture: its resource name, its serial for Init and the state it is
// shown in.
struct Pose {
  const char* name;
  uint64_t serial;
  NormalState state;
};

Ref<SceneObject> Stage() {
  SceneObject::Instantiate("gallery/hunt/MonsterStage");
  // The parent for the figures is the object named "Stage", found by name once the prefab that
  // should bring it exists.
  return SceneObject::FindAnywhere("Stage");
}

template <class Monster>
Ref<Monster> Place(Ref<SceneObject> stage, const std::string& name, Vector3 position) {
  // A name serves as both folder and prefab, as in "Character/Mongle/Mongle".
  const Ref<SceneObject> figure = SceneObject::Instantiate("Character/" + name + "/" + name, stage);
  // Relative to the stage, which is already the figure's parent here.
  figure->SetLocalPosition(position);
  return figure->GetComponent<Monster>();
}

// The six monsters in two rows, each in one of its clips.
void ShowMonsters() {
  constexpr std::array<Pose, 6> poses = {{{"Mongle", 1, NormalState::Idle},
                                          {"Bulttong", 2, NormalState::Hit},
                                          {"Dotori", 3, NormalState::Win},
                                          {"Gureumi", 4, NormalState::Idle},
                                          {"Beoseot", 5, NormalState::Win},
                                          {"Byeolsa", 6, NormalState::Hit}}};
  const Ref<SceneObject> stage = Stage();
  for (size_t i = 0; i < poses.size(); ++i) {
    // The columns 0, 1 and 2 land at -1.5, 0 and 1.5. The fifth monster, i = 4, stands in the
    // middle of the lower row.
    const float x = (static_cast<float>(i % 3) - 1) * 1.5f;
    const float y = i < 3 ? 1.6f : -0.4f;
    const auto monster = Place<ARViewNormalMonster>(stage, poses[i].name, {x, y, 0});
    // Init comes first, so that the state is set on a monster that already knows its serial.
    monster->Init(poses[i].serial);
    monster->ChangeState(poses[i].state);
  }
}

// The param goes to the boss's ChangeState unchanged; the entries below pass "2" for the attack
// and the emotion and an empty text otherwise.
void ShowBoss(BossState state, const std::string& param) {
  const auto boss = Place<ARViewBossMonster>(Stage(), "Dokkaebi", {0, 0.9f, 0});
  boss->Init(7);
  boss->ChangeState(state, param);
}

// Switches the AR off on the hunt's first frame, once the search has begun.
class ARSwitch final : public Component {
  void Update() override {
    // Done from Update and not when the scene has loaded, so that the game's own start has come
    // first.
    if (const auto game = ARViewGameManager::Instance()) game->TurnOffARMode(false);
    // Destroyed even when there is no game, so the switch makes a single attempt.
    Object()->Destroy();
  }
};

// Waits for the next scene to load and then plants the switch in it.
struct BattleStarter : Tracked {
  void Loaded(const std::string& /*scene*/) {
    // Removes itself first; otherwise later scene loads would get a switch too and lose their AR
    // mode.
    Scenes::OnLoaded().Remove(this, &BattleStarter::Loaded);
    SceneObject::Create("ARSwitch")->AddComponent<ARSwitch>();
  }
};

void HandOffMonster(HuntHandOff::MONSTER_TYPE type) {
  HuntHandOff& hunt = CurrentHunt();
  hunt.GameSessionID = "gallery";
  hunt.MonsterLat = "37.5660";
  hunt.MonsterLng = "126.9784";
  // The player stands 0.0006 degrees of latitude north of the monster, about 67 m, on the same
  // longitude. GeoPoint takes the longitude first.
  hunt.UserPosition = GeoPoint(126.9784, 37.5666);
  hunt.CurMonsterType = type;
  // The normal row is set whatever the type. A boss hunt needs its own row besides, which the
  // caller adds.
  hunt.NormalGameData = Row<MonsterBalancingDataTable>(2);
}

// A summoned monster's search, with its bounty on the top bar.
void ShowSearch() {
  // MonsterIdx is not set here, so it keeps its earlier value.
  HandOffMonster(HuntHandOff::MONSTER_TYPE::Noraml);
  Scenes::Load("ArViewScene");
}

// A first hunter's guided hunt, at its first step.
void ShowGuidedSearch() {
  // IsHuntingTutorial needs this status at zero as well as the flag, so a signed-in player who has
  // finished the step still gets the guide. The change stays in the player's data afterwards.
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_hunting = 0;
  HandOffMonster(HuntHandOff::MONSTER_TYPE::Tutorial);
  Scenes::Load("ArViewScene");
}

// A first boss fighter's guided boss, at its first step.
void ShowGuidedBoss() {
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_boss = 0;
  HandOffMonster(HuntHandOff::MONSTER_TYPE::Boss | HuntHandOff::MONSTER_TYPE::Tutorial);
  // Set after HandOffMonster, which leaves the boss row alone, and before the load, since the
  // scene takes its boss from the hand-off.
  CurrentHunt().BossGameData = Row<BossMonsterDataTable>(100000);
  Scenes::Load("ArViewBossScene");
}

// The store monster's battle, switched on without the search as the AR switch does it.
void ShowBattle() {
  // Fix keeps this hunt from counting as summoned, so leaving it marks no pin.
  HandOffMonster(HuntHandOff::MONSTER_TYPE::Noraml | HuntHandOff::MONSTER_TYPE::Fix);
  // Added before the load is requested, so that the event cannot be missed. The listener lives for
  // the run, since it must outlast this function.
  Scenes::OnLoaded().Add(&PerRun<BattleStarter>(), &BattleStarter::Loaded);
  Scenes::Load("ArViewScene");
}

}  // namespace

// Entries whose view needs arguments wrap the call in a lambda; the others hand over their
// function directly.
void AddHuntGallery() {
  AddToGallery({"hunt/monsters", Action::Unowned(&ShowMonsters), GalleryEntry::Stage::SignedIn, 0.6});
  AddToGallery({"hunt/boss", [] { ShowBoss(BossState::IDLE_STATE, ""); }, GalleryEntry::Stage::SignedIn, 1});
  AddToGallery(
      {"hunt/boss_attack", [] { ShowBoss(BossState::ATTACK_STATE, "2"); }, GalleryEntry::Stage::SignedIn, 0.8});
  AddToGallery({"hunt/boss_hit", [] { ShowBoss(BossState::DAMAGE_STATE, ""); }, GalleryEntry::Stage::SignedIn, 0.15});
  AddToGallery(
      {"hunt/boss_emotion", [] { ShowBoss(BossState::EMOTION_STATE, "2"); }, GalleryEntry::Stage::SignedIn, 1});
  AddToGallery({"hunt/boss_escape", [] { ShowBoss(BossState::ESCAPE_STATE, ""); }, GalleryEntry::Stage::SignedIn, 0.5});
  AddToGallery({"hunt/search", Action::Unowned(&ShowSearch), GalleryEntry::Stage::SignedIn, 2});
  AddToGallery({"hunt/tutorial", Action::Unowned(&ShowGuidedSearch), GalleryEntry::Stage::SignedIn, 2});
  AddToGallery({"hunt/boss_tutorial", Action::Unowned(&ShowGuidedBoss), GalleryEntry::Stage::SignedIn, 2});
  // Past the notice and the countdown, with a marker out.
  AddToGallery({"hunt/battle", Action::Unowned(&ShowBattle), GalleryEntry::Stage::SignedIn, 12.6});
}

}  // namespace Trovi
