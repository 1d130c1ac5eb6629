/*
 * Plays named composers on a small scene and checks what each kind of unit leaves behind. The
 * fixture loads one player with its attach points and composers; a test calls Play, looks at the
 * object the composer kept or at the scene, and often calls Stop to see what remains. Kept, fresh,
 * object and pooled units differ mainly in who holds the effect afterwards, which is why they
 * share the same simple looping particles. The last test leaves that scene aside and looks into
 * the game's own templates for the composer names that callers use.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "ar_games/effects/fx_player_trovi.h"
#include "ar_games/module.h"
#include "ar_hunt/effects/effect_base.h"
#include "ar_hunt/effects/effect_manager.h"
#include "ar_hunt/module.h"
#include "core/module.h"
#include "engine/scene/scenes.h"
#include "engine/world/particle_system.h"
#include "support/driver.h"

namespace Trovi {
namespace {

// A player at (0, 2, 0) of scale 1 with a model scale of 2, one attach point 1 above it, and a composer for each case.
class FxPlayerTest : public testing::Test {
 protected:
  // The modules are registered before the scene is loaded, because the scene names its components
  // by string, as in script: "FxPlayerTrovi".
  FxPlayerTest() {
    RegisterCoreModule();
    RegisterArHuntModule();
    RegisterArGamesModule();
    // The particles loop and do not play on enable, so emission begins only when a player starts
    // it and does not run out by itself. That makes IsEmitting a clear sign of Play and Stop.
    driver.Template(R"(import kit3d
        Group3D { Particles { count: 3; life: 0.3; loop: true; playOnEnable: false } })",
                    "effect/fx_spark");
    driver.Template(R"(import kit3d
        Group3D { Particles { count: 3; life: 0.3; loop: true; playOnEnable: false } })",
                    "effect/fx_pooled");
    // A composer's point is an index into points: 0 is "Top" on Head at world height 2 + 1 = 3,
    // and -1 names none. Only fx_pooled is in the manager's cacheList, so fx_spark is made outside
    // the pool. The "pooled" composer spells its effect in another case on purpose.
    driver.Template(R"(import kit3d
      Group {
        Group { objectName: "EffectManager"; script: "EffectManager"; property string cacheList: "effect/fx_pooled" }
        Group3D {
          objectName: "Player"; script: "FxPlayerTrovi"; y: 2
          property real modelScale: 2
          property var points: [{ name: "Top", parent: "Head", dir: "ObjectForward" },
                                { name: "Up", parent: "Tilted", dir: "ObjectUp" },
                                { name: "Odd", parent: "Tilted", dir: 9 },
                                { name: "Big", parent: "Scaled", dir: "ObjectForward" }]
          property var composers: [
            { name: "kept", point: 0, units: [{ type: "Particle", effect: "effect/fx_spark", offset: [0, 0, 1] }] },
            { name: "fresh", point: 0, units: [{ type: "Particle", effect: "effect/fx_spark", instance: true }] },
            { name: "object", point: 0, units: [{ type: "Object", effect: "effect/fx_spark" }] },
            { name: "pooled", point: 0, units: [{ type: "Particle", effect: "effect/FX_Pooled", offset: [0, 0, 1],
                                                  attachTo: true }] },
            { name: "lost", point: -1, units: [{ type: "Object", effect: "effect/fx_spark", offset: [0, 0, 1] }] },
            { name: "show", units: [{ type: "Active", target: "Sign" }, { type: "Inactive", target: "Sign", delay: 1 }] }
          ]
          Group3D { objectName: "Head"; y: 1 }
          Group3D { objectName: "Tilted"; eulerRotation.y: 90 }
          Group3D { objectName: "Sign"; visible: false }
          Group3D { objectName: "Scaled"; scale: Qt.vector3d(2, 2, 2) }
        }
      })",
                    "scenes/FxScene");
    const auto load = Scenes::Load("FxScene");
    driver.WaitUntil([&] { return load->IsDone(); });
    player = SceneObject::FindAnywhere("Player")->GetComponent<FxPlayerTrovi>();
  }

  // Reads the first unit only, which is enough for the composers asked about here, as each has one
  // unit. The result is empty when the unit kept no object. The composer must not be null.
  static Ref<SceneObject> Kept(FxPlayerTrovi::FxComposer* composer) {
    return composer->fxList.front().managedParticleFxObj;
  }
  // Counts particle systems in the whole scene, others' included, so a test compares it with a
  // count taken before.
  static size_t Sparks() { return SceneObject::FindAllAnywhere<ParticleSystem>().size(); }

  Driver driver;
  Ref<FxPlayerTrovi> player;
};

TEST_F(FxPlayerTest, UnitsWithoutDelayHaveActedWhenPlayReturnsAndTheRestWaitTheirTime) {
  const Ref<SceneObject> sign = SceneObject::Root().Find("Sign");
  // The first unit shows the sign within this call, with no frame in between. The second hides it
  // after a delay of 1 second: at 0.5 it is still shown, at 0.5 + 0.6 = 1.1 it is gone.
  ASSERT_TRUE(player->Play("show", "ignored text"));
  EXPECT_TRUE(sign->ActiveSelf());
  driver.Wait(0.5);
  EXPECT_TRUE(sign->ActiveSelf());
  driver.Wait(0.6);
  EXPECT_FALSE(sign->ActiveSelf());
  EXPECT_EQ(player->Play("nothing"), nullptr);
}

TEST_F(FxPlayerTest, AKeptUnitReusesItsObjectWhichStopLeavesStoppedForTheNextPlay) {
  FxPlayerTrovi::FxComposer* kept = player->Play("kept");
  const Ref<SceneObject> spark = Kept(kept);
  ASSERT_TRUE(spark);
  // Emitted to the sky: the offset's z lies model-scale units above the point at y 3.
  EXPECT_NEAR(spark->Position().y, 5, 1e-4);
  // The player's own scale of 1 times its model scale of 2.
  EXPECT_NEAR(spark->LocalScale().x, 2, 1e-4);
  EXPECT_TRUE(spark->GetComponentInChildren<ParticleSystem>()->IsEmitting());

  player->Play("kept", "", {4, 0, 4}, {1, 0, 0});
  EXPECT_EQ(Kept(kept), spark);
  // The positioned play stands where it is told, with neither offset nor sky.
  EXPECT_NEAR(Distance(spark->Position(), {4, 0, 4}), 0, 1e-4);
  EXPECT_NEAR(Distance(spark->Forward(), {1, 0, 0}), 0, 1e-4);

  player->Stop("kept");
  // Stop ends the emission but keeps the object, so that the next play can use it again.
  EXPECT_EQ(Kept(kept), spark);
  EXPECT_FALSE(spark->GetComponentInChildren<ParticleSystem>()->IsEmitting());
}

TEST_F(FxPlayerTest, FreshUnitsMakeAnObjectEachPlayAndObjectUnitsEndOnStop) {
  const size_t before = Sparks();
  player->Play("fresh");
  player->Play("fresh");
  player->Stop("fresh");
  // Two plays made two objects, and Stop removed neither. The composer holds no reference to them,
  // so the next check finds nothing kept.
  EXPECT_EQ(Sparks(), before + 2);
  EXPECT_FALSE(Kept(player->Find("fresh")));

  FxPlayerTrovi::FxComposer* object = player->Play("object");
  const Ref<SceneObject> first = Kept(object);
  player->Stop("object");
  // The object goes away with the frame, after which a reference to it tests false. Playing again
  // must therefore make a new one.
  driver.Step();
  EXPECT_FALSE(first);
  player->Play("object");
  EXPECT_TRUE(Kept(object));
}

// The pool knows the effect whatever the case of its name; what it plays stands where the unit says at the player's
// scale, drawn at the sorting order the player gives, and neither kept nor attached.
TEST_F(FxPlayerTest, APooledEffectIsPlacedAndScaledButLeftToThePool) {
  // The sorting order is a shared parameter for the next pooled play. The play uses it up and sets
  // it back to 0, so it does not carry over to a later effect.
  ParticlePullSystem::Param().SortingOrder = 7;
  FxPlayerTrovi::FxComposer* pooled = player->Play("pooled");
  EXPECT_FALSE(Kept(pooled));
  EXPECT_EQ(ParticlePullSystem::Param().SortingOrder, 0);
  EXPECT_EQ(EffectManager::Instance()->PlayingCount("effect/fx_pooled"), 1u);
  // The object is found by the last part of the effect's path, in the pool's own lower-case
  // spelling.
  const Ref<SceneObject> effect = SceneObject::FindAnywhere("fx_pooled");
  ASSERT_TRUE(effect);
  EXPECT_FALSE(effect->Parent());
  EXPECT_NEAR(effect->Position().y, 5, 1e-4);
  EXPECT_NEAR(effect->LocalScale().x, 2, 1e-4);
  player->Stop("pooled");
  // Unlike a kept unit, a pooled effect goes on emitting after Stop, since the composer holds
  // nothing to stop.
  EXPECT_TRUE(effect->GetComponentInChildren<ParticleSystem>()->IsEmitting());
}

TEST_F(FxPlayerTest, AComposerWithoutItsAttachPointPlaysAtThePlayer) {
  const Ref<SceneObject> spark = Kept(player->Play("lost"));
  ASSERT_TRUE(spark);
  // The player's height of 2 plus the offset of 1 times the model scale of 2 makes 4, against 5
  // for the same offset from Head.
  EXPECT_NEAR(spark->Position().y, 2 + 2, 1e-4);
}

// A point turns along the model's axis that it names, whatever its parent's turn; a direction outside the six leaves
// it unturned in the world rather than turned with its parent. It keeps the world's scale of a new object, whatever
// its parent's.
TEST_F(FxPlayerTest, AttachPointsFaceTheModelsAxisOrNothing) {
  struct Case {
    size_t index;
    std::string parent;
    Vector3 forward;
  };
  // The Tilted parent is turned by 90 degrees, so a point that merely inherited its turn would not
  // face world forward in the second case.
  const Case points[] = {
      {1, "Tilted", Vector3::Up()}, {2, "Tilted", Vector3::Forward()}, {3, "Scaled", Vector3::Forward()}};
  for (const auto& [index, parent, forward] : points) {
    const Ref<SceneObject> point = player->m_pointList.at(index).fxPoint;
    ASSERT_TRUE(point) << index;
    EXPECT_EQ(point->Parent()->Name(), parent);
    EXPECT_NEAR(Distance(point->Forward(), forward), 0, 1e-4) << index;
    // Under the Scaled parent, whose scale is 2, this holds only if the point's local scale makes
    // up for it with one half.
    EXPECT_NEAR(Distance(point->WorldPose().scale, Vector3::One()), 0, 1e-4) << index;
    EXPECT_NEAR(Distance(point->Position(), point->Parent()->Position()), 0, 1e-4) << index;
  }
}

// A composer that a caller plays and its template lacks plays nothing but a warning.
TEST_F(FxPlayerTest, TheGamesTemplatesCarryEveryComposerTheirCallersPlay) {
  // A new composer name played by the game's code on one of these templates belongs in this list
  // too, as the test knows only the names given here.
  const std::pair<std::string_view, std::vector<std::string_view>> callers[] = {
      {"portal/FindingToken/BlackHoleTrovi", {"pre", "pre2", "close", "open", "ItemGetSuccess", "ItemGetFailed"}},
      {"basketball/Basketboard",
       {"PlayCountdown", "Quarter01", "Quarter02", "Quarter03", "Quarter04", "Goal", "GoalCount", "ComboCount2",
        "ComboCount3", "ComboCount4", "ComboCount5", "ComboCount6", "FeverCount", "PlayCoinEventReady",
        "PlayCoinEventFailed", "PlayCoinEventPlaying", "PlayComboTime", "PlayTimeout", "StageEnd"}}};
  for (const auto& [path, names] : callers) {
    const Ref<SceneObject> object = SceneObject::Instantiate(path);
    ASSERT_TRUE(object) << path;
    const Ref<FxPlayerTrovi> effects = object->GetComponentInChildren<FxPlayerTrovi>();
    ASSERT_TRUE(effects) << path;
    for (const std::string_view name : names) {
      // The names are compared exactly, case included. Only the presence of a composer is checked,
      // not what its units play.
      EXPECT_TRUE(std::ranges::any_of(effects->m_composerList,
                                      [&](const FxPlayerTrovi::FxComposer& each) { return each.composerName == name; }))
          << path << ": " << name;
    }
  }
}

}  // namespace
}  // namespace Trovi
