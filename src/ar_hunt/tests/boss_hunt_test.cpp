#include <algorithm>
#include <set>
#include <string>

#include "ar_hunt/battle/ar_view_marker.h"
#include "ar_hunt/battle/boss_battle_state.h"
#include "ar_hunt/game/ar_view_boss_game_manager.h"
#include "ar_hunt/monsters/ar_view_boss_monster.h"
#include "ar_hunt/monsters/ar_view_monster_base.h"
#include "ar_hunt/results/result_popups.h"
#include "ar_hunt/results/ui_ar_view_boss_result_popup.h"
#include "ar_hunt/states/hunt_states.h"
#include "ar_hunt/tests/hunt_test.h"
#include "ar_hunt/timeline/ani_event_data_component.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "core/util/util.h"
#include "engine/base/format.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "engine/world/renderer.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/battle_tables.h"
#include "records/tables/shop_tables.h"
#include "shop/purchase/iap_manager.h"

namespace Trovi {
namespace {

using STATE = ARViewGameManager::STATE;

// Plays the boss as a player would: every marker pressed in its perfect window, except the nodes of the second counter
// attack, which are left to run out.
class BossFight : public Tracked {
 public:
  explicit BossFight(HuntTest& test) : _test(test) {
    ARViewMarker::SuccessCounterAttackEvent().Add(this, [this] { ++won; });
    ARViewMarker::EndCounterAttackNodeEvent().Add(this, [this] { ++settled; });
  }

  int won = 0;
  int settled = 0;
  std::set<int> phases;
  int counterAttacks = 0;

  bool Skipping() const { return counterAttacks == 2; }
  void Note(const BossBattleState& battle) {
    phases.insert(battle.CurPhase());
    const bool attacking = battle.CurSubState() == BattleState::SUB_STATE::CounterAttack;
    if (attacking && !_attacking) ++counterAttacks;
    _attacking = attacking;
  }

 private:
  HuntTest& _test;
  bool _attacking = false;
};

class BossHuntTest : public HuntTest {
 protected:
  // Presses each marker once 30 % of its ring is left.
  void Fight(BossFight& fight) {
    const auto boss = game.As<ARViewBossGameManager>();
    app->WaitUntil(
        [&] {
          if (game->CurStateType != STATE::Battle) return true;
          fight.Note(*boss->BossBattle());
          const Ref<ARViewMarker> marker = LiveMarker();
          if (!marker || (marker->IsCounterAttack() && fight.Skipping())) return false;
          if (marker->MarkerTimer() <= game->MaxHitTimeArray[static_cast<size_t>(marker->PhaseIdx())] * 0.3f) {
            marker->OnButtonDown();
          }
          return false;
        },
        120);
  }
};

TEST_F(BossHuntTest, ABossEventGoesThroughThreePhasesAndTwoCounterAttacksToTheRanking) {
  // Today's two free entries are used up: the member buys one from the phone's store.
  server.SeedMember(R"({"daily": {"boss_entries": {"1": 2}}})");
  std::vector<std::string> codes;
  for (const ProductsDataTable& product : Rows<ProductsDataTable>()) codes.push_back(product.code);
  IAPManager::Instance()->InitializePurchasing(codes);
  app->WaitForIdle();
  IAPManager::Instance()->BuyProductID("boss_ticket", "1", nullptr);
  app->Tap("Pay_Btn");
  app->WaitForIdle();
  EXPECT_EQ(server.Member()["boss_tickets"]["1"].AsInt(), 1);
  StartBossEvent();
  EXPECT_EQ(server.Member()["boss_tickets"]["1"].AsInt(), 0);
  EXPECT_FALSE(app->Sees("AROnOff_Toggle"));  // a boss is hunted with the camera on
  FindAndTapMonster();
  WaitForBattle();
  BossFight fight(*this);
  Fight(fight);
  EXPECT_TRUE(game->IsMissionSuccess);
  EXPECT_EQ(fight.phases, (std::set<int>{1, 2, 3}));
  EXPECT_GE(fight.counterAttacks, 2);
  // The first counter attack was beaten, the second was lost; each settled once, on its last node.
  EXPECT_GE(fight.won, 1);
  EXPECT_EQ(fight.settled, fight.counterAttacks - (game->CurStateType == STATE::Battle ? 1 : 0));
  EXPECT_LT(fight.won, fight.settled);

  // The boss escapes, and its result goes out with the snapshot of the tap that began the battle.
  app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; }, 15);
  const SeenRequest sent = server.LastRequest("AI814");
  const auto& parts = sent.entry["parts"].Items();
  const auto named = std::ranges::find_if(parts, [](const Json& part) { return part["name"].AsString() == "picture"; });
  ASSERT_NE(named, parts.end());
  const Json& picture = *named;
  EXPECT_EQ(picture["file_name"].AsString(), "BossScreenShot.png");
  EXPECT_GT(picture["size"].AsInt(), 100);
  const Json result = sent.entry["deciphered"]["result"];
  EXPECT_TRUE(result["spot_idx"].IsNull());
  EXPECT_EQ(result["game_status"].AsInt(), 2);
  const int damage = result["game_total_damage"].AsInt();
  EXPECT_GE(damage, 5000);
  EXPECT_EQ(result["game_total_score"].AsInt(), damage + result["remainder_seconds"].AsInt() * 100);
  // The result popup is told the server's answer and the scores worked out here.
  ASSERT_TRUE(results->boss);
  EXPECT_EQ(results->boss->Result, 1);
  EXPECT_EQ(results->boss->DefaultScore, static_cast<uint64_t>(damage));
  EXPECT_EQ(results->boss->CurScore, static_cast<uint64_t>(result["game_total_score"].AsInt()));
  EXPECT_EQ(results->boss->RemainTime, result["remainder_seconds"].AsInt());
  // The sandbox's rivals scored 14200, 9800 and 6100.
  const int score = result["game_total_score"].AsInt();
  EXPECT_EQ(results->boss->MyRank, 1u + (score < 14200) + (score < 9800) + (score < 6100));
  EXPECT_EQ(results->boss->NearBonus, static_cast<uint64_t>(damage));
  // The server ranks the member by that score.
  EXPECT_EQ(server.State("/boss_scores/1/walker@trovi.example/score").AsInt(), result["game_total_score"].AsInt());
}

// The score adds 100 for each whole second left; a clock run out counts no second.
TEST(BossResult, TheScoreCountsTheWholeSecondsLeftAndTheMembersKeepTheirOrder) {
  struct Case {
    float remaining;
    int score;
    int seconds;
  };
  for (const Case& each : std::vector<Case>{{12.7f, 4200, 12}, {0, 3000, 0}, {-0.4f, 3000, 0}}) {
    const BattleRecord record{.gameSessionId = "s", .damageLog = {1000, 2000}, .remainingSeconds = each.remaining};
    const Json result = Json::Parse(BossResultJson(record));
    EXPECT_EQ(result["game_total_damage"].AsInt(), 3000) << each.remaining;
    EXPECT_EQ(result["game_total_score"].AsInt(), each.score) << each.remaining;
    EXPECT_EQ(result["remainder_seconds"].AsInt(), each.seconds) << each.remaining;
  }
  std::vector<std::string> names;
  const Json empty = Json::Parse(BossResultJson({}));
  for (const auto& member : empty.Members()) names.push_back(member.key);
  EXPECT_EQ(names, (std::vector<std::string>{"spot_idx", "game_session_id", "game_status", "game_total_damage",
                                             "game_total_score", "remainder_seconds", "game_attack_count_logs",
                                             "game_attack_damage_logs", "game_node_time_logs", "hunting_end_date"}));
}

TEST(BossTimeline, CountsEveryNodeOfAnAttackAndFiresEachMomentOnce) {
  const Driver engine;
  AniEventDataComponent timeline;
  ASSERT_TRUE(timeline.Parse(*Resources::LoadText("Character/Dokkaebi/anievent.xml")));
  using enum AniEventBase::EVENT_TYPE;
  const std::vector<std::pair<std::string, int>> nodes = {{"Attack_1", 2}, {"Attack_2", 3}, {"Attack_3", 3}};
  for (const auto& [clip, count] : nodes) {
    timeline.Play(clip);
    EXPECT_EQ(timeline.GetCurAnimEventCount(AniNodeStartEvent), count) << clip;
  }
  // Attack_3 starts two nodes in one moment, then one more.
  std::vector<std::string> fired;
  timeline.OnAniEvent = {
      &timeline, [&](const AniEventBase& event) {
        fired.push_back(std::string(AniEventBase::EVENT_TYPE_NAME[static_cast<size_t>(event.EventType())]));
        return true;
      }};
  timeline.AnimatorUpdate(0.3f);
  timeline.AnimatorUpdate(0.3f);
  EXPECT_EQ(fired, (std::vector<std::string>{"Slow_Start", "Node_Start", "Node_Start"}));
  EXPECT_EQ(timeline.GetCurAnimEventCount(AniNodeStartEvent), 1);
  timeline.AnimatorUpdate(1);
  EXPECT_EQ(fired.size(), 7u);
  EXPECT_TRUE(timeline.CurAniEventList().empty());
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

constexpr const char* kAttackWithoutNodes = R"(<?xml version="1.0" encoding="UTF-8"?>
<AniEvent>
  <Ani Name="Attack_1"><Event Time="0.97"><EventInfo EventType="Ani_End" /></Event></Ani>
  <Ani Name="Damage"><Event Time="0.95"><EventInfo EventType="Ani_End" /></Event></Ani>
</AniEvent>
)";

// An attack with one node, at the boss's dummy of that name.
std::string AttackWithANodeAt(const std::string& dummy) {
  return Format(R"(<?xml version="1.0" encoding="UTF-8"?>
<AniEvent>
  <Ani Name="Attack_1">
    <Event Time="0.1"><EventInfo EventType="Node_Start" DummyName="{0}" /></Event>
    <Event Time="0.97"><EventInfo EventType="Ani_End" /></Event>
  </Ani>
</AniEvent>
)",
                dummy);
}

class BossEdgeTest : public HuntTest {
 protected:
  // The boss's first counter attack, with this timeline; it comes as the fifth marker is put out.
  void ReachTheCounterAttack(const std::string& timeline) {
    StartBossEvent();
    FindAndTapMonster();
    WaitForBattle();
    ASSERT_TRUE(game->MonsterObject->Timeline()->Parse(timeline));
    for (int marker = 0; marker < 4; ++marker) PressMarkerAt(0.45f);
    app->WaitUntil([&] { return Battle().CurSubState() == BattleState::SUB_STATE::CounterAttack; }, 5);
  }
  BossBattleState& Battle() const { return *game.As<ARViewBossGameManager>()->BossBattle(); }
};

// The boss has no reward notice: its battle music waits for the end of the countdown.
TEST_F(BossEdgeTest, TheBossMusicStartsWhenTheCountdownEnds) {
  StartBossEvent();
  FindAndTapMonster();
  app->WaitUntil([&] { return game->CurStateType == STATE::Battle; }, 10);
  app->WaitForText("3");
  EXPECT_FALSE(Playing("battle_01_loop"));
  app->WaitUntil([&] { return Battle().CurSubState() == BattleState::SUB_STATE::Battle; }, 8);
  app->WaitUntil([] { return Playing("battle_01_loop"); }, 3);
}

TEST_F(BossEdgeTest, AnAttackWithoutNodesGivesTheMarkersBackAfterIt) {
  ReachTheCounterAttack(kAttackWithoutNodes);
  EXPECT_EQ(game->TotalCounterAttackCount, 0);
  app->WaitUntil([&] { return Battle().CurSubState() == BattleState::SUB_STATE::Battle; }, 8);
  app->WaitUntil([&] { return LiveMarker() != nullptr; }, 3);
  EXPECT_FALSE(LiveMarker()->IsCounterAttack());
}

TEST_F(BossEdgeTest, ANodeAtADummyTheBossLacksComesAtTheBoss) {
  ReachTheCounterAttack(AttackWithANodeAt("Tail"));
  app->WaitUntil([&] { return LiveMarker() != nullptr; }, 3);
  const Ref<ARViewMarker> node = LiveMarker();
  EXPECT_TRUE(node->IsCounterAttack());
  // Left to run out, the only node loses the counter attack: 5 s off the clock.
  const float before = game->RemainingGameTime();
  app->WaitUntil([&] { return !node->Object()->ActiveSelf(); }, 3);
  EXPECT_NEAR(game->RemainingGameTime(), before - 5, 2);
}

TEST_F(BossEdgeTest, ACounterNodeComesOverTheBossHandOnTheScreen) {
  ReachTheCounterAttack(AttackWithANodeAt("LeftSide"));
  app->WaitUntil([&] { return LiveMarker() != nullptr; }, 3);
  const Ref<ARViewMarker> node = LiveMarker();
  ASSERT_TRUE(node->IsCounterAttack());
  const Ref<SceneObject> hand = game->MonsterObject.As<ARViewBossMonster>()->GetDummy("LeftSide");
  const Vector3 onScreen = game->ArCamera->WorldToScreen(hand->Position());
  EXPECT_TRUE(node->Object()->Require<RectTransform>()->ContainsScreenPoint({onScreen.x, onScreen.y}))
      << "hand at " << onScreen.x << ", " << onScreen.y;
}

// Three counter nodes settled by the markers alone, with no frame between the steps: two good presses and a node left
// to run out lose the attack, 5 s of the clock and no counter damage; three graded presses win it, once, and the boss
// takes the sum of their grades' blows (60, 100 and 150 with the test's power, as in the normal hunt's table).
TEST_F(BossEdgeTest, ACounterAttackIsWonOnlyWhenEveryNodeIsGraded) {
  using GRADE = ARViewMarker::GRADE;
  StartBossEvent();
  FindAndTapMonster();
  WaitForBattle();
  struct Watch : Tracked {
    int won = 0;
    int settled = 0;
  } watch;
  ARViewMarker::SuccessCounterAttackEvent().Add(&watch, [&watch] { ++watch.won; });
  ARViewMarker::EndCounterAttackNodeEvent().Add(&watch, [&watch] { ++watch.settled; });
  const auto& edges = game->GameGradeDic[0];
  const float good = (edges[0] + edges[1]) / 2;
  const float great = (edges[2] + edges[3]) / 2;
  const float perfect = (edges[4] + edges[5]) / 2;
  const auto markers = game->Screen()->MarkerScripts;
  const auto attack = [&] {
    game->SetMarkerVisible(false);
    game->TotalCounterAttackCount = 3;
    game->CounterAttackDamageList.clear();
    ASSERT_EQ(game->CurCounterAttackCount, 0);
    ASSERT_TRUE(game->SuccessCounterAttack);
  };
  const auto putOut = [&](size_t index) {
    markers[index]->SetUp(0, true);
    markers[index]->Object()->SetActive(true);
    return markers[index];
  };
  const auto pressAt = [&](size_t index, float remaining) {
    const Ref<ARViewMarker> node = putOut(index);
    node->UpdateMarker(node->MarkerTimer() - remaining);
    node->OnButtonDown();
  };

  attack();
  float clock = game->RemainingGameTime();
  int hp = game->MonsterObject->Hp();
  pressAt(0, good);
  pressAt(1, good);
  EXPECT_EQ(watch.settled, 0);
  const Ref<ARViewMarker> last = putOut(2);
  last->UpdateMarker(last->MarkerTimer());
  EXPECT_FALSE(last->Object()->ActiveSelf());
  EXPECT_EQ(watch.won, 0);
  EXPECT_EQ(watch.settled, 1);
  EXPECT_FLOAT_EQ(game->RemainingGameTime(), clock - 5);
  EXPECT_EQ(game->MonsterObject->Hp(), hp);

  attack();
  clock = game->RemainingGameTime();
  pressAt(0, good);
  pressAt(1, great);
  pressAt(2, perfect);
  EXPECT_EQ(game->CounterAttackDamageList, (std::vector<GRADE>{GRADE::GOOD, GRADE::GREAT, GRADE::PERFECT}));
  EXPECT_EQ(watch.won, 1);
  EXPECT_EQ(watch.settled, 2);
  EXPECT_FLOAT_EQ(game->RemainingGameTime(), clock);
  EXPECT_EQ(game->MonsterObject->Hp(), hp - 310);

  // A first node run out loses the attack, though the last two are graded.
  attack();
  clock = game->RemainingGameTime();
  hp = game->MonsterObject->Hp();
  putOut(0)->UpdateMarker(markers[0]->MarkerTimer());
  pressAt(1, perfect);
  pressAt(2, perfect);
  EXPECT_EQ(watch.won, 1);
  EXPECT_EQ(watch.settled, 3);
  EXPECT_FLOAT_EQ(game->RemainingGameTime(), clock - 5);
  EXPECT_EQ(game->MonsterObject->Hp(), hp);
}

// The boss's counter attacks cost 5 s each: one that takes the clock below 0 shows 0 on the timer at once, the battle
// ends as a time-out and its time scores nothing.
TEST_F(BossEdgeTest, ALostCounterAttackPastTheClockEndsTheBattleAsATimeOut) {
  StartBossEvent();
  FindAndTapMonster();
  WaitForBattle();
  while (game->RemainingGameTime() >= 5) game->TakeCounterDamage();
  game->TakeCounterDamage();
  ASSERT_LT(game->RemainingGameTime(), 0);
  EXPECT_TRUE(game->SuccessCounterAttack);
  EXPECT_EQ(app->TextOf("Timer_Text"), "0");
  app->WaitUntil([&] { return game->CurStateType == STATE::End; }, 5);
  EXPECT_FALSE(game->IsMissionSuccess);
  EXPECT_EQ(game->GetTimeScore(), 0);
  EXPECT_EQ(game->RemainingGameTime(), 0);
}

TEST_F(BossEdgeTest, APhaseChangeDuringAnAttackWaitsForTheBossToBeIdle) {
  ReachTheCounterAttack(kAttackWithoutNodes);
  const Ref<ARViewBossMonster> boss = game->MonsterObject.As<ARViewBossMonster>();
  ASSERT_EQ(boss->StateType(), ARViewBossMonster::AnimationState::ATTACK_STATE);
  // Down to 60 %: the next check moves to phase 2, though no hit animation will come.
  boss->TakeDamage(boss->Hp() - 3000);
  Battle().CheckPhase();
  EXPECT_EQ(Battle().CurSubState(), BattleState::SUB_STATE::PhaseChange);
  app->WaitUntil([&] { return Battle().CurSubState() == BattleState::SUB_STATE::Battle; }, 10);
  EXPECT_EQ(Battle().CurPhase(), 2);
}

// HP 5000, thresholds 70 % and 35 %. Damage alone changes no phase; the check after a tap that leaves the boss under
// both thresholds goes to the third phase at once, with the emotion before it.
TEST_F(BossEdgeTest, OneBlowPastBothThresholdsGoesStraightToTheThirdPhase) {
  StartBossEvent();
  FindAndTapMonster();
  WaitForBattle();
  app->WaitUntil([&] { return Battle().CurSubState() == BattleState::SUB_STATE::Battle; }, 10);
  const Ref<ARViewBossMonster> boss = game->MonsterObject.As<ARViewBossMonster>();
  boss->TakeDamage(4000);
  app->Step(2);
  EXPECT_EQ(Battle().CurPhase(), 1);
  EXPECT_EQ(Battle().CurSubState(), BattleState::SUB_STATE::Battle);
  Battle().CheckPhase();
  EXPECT_EQ(Battle().CurSubState(), BattleState::SUB_STATE::PhaseChange);
  app->WaitUntil([&] { return boss->StateType() == ARViewBossMonster::AnimationState::EMOTION_STATE; }, 5);
  EXPECT_EQ(boss->Anim()->GetInteger("EmotionState"), 2);
  app->WaitUntil([&] { return Battle().CurSubState() == BattleState::SUB_STATE::Battle; }, 10);
  EXPECT_EQ(Battle().CurPhase(), 3);
}

TEST_F(HuntTest, AGuidedBossWhoseResultIsRefusedLeavesTheBackButton) {
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_boss = 0;
  server.SeedMember(R"({"tutorial_status": {"monster_boss": 0}})");
  server.Refuse("AI814", "error", "잠시 후 다시 시도해 주세요.");
  StartBossEvent();
  ASSERT_TRUE(CurrentHunt().Has(HuntHandOff::MONSTER_TYPE::Tutorial));
  // The guide's first step covers the screen until it is read; then the search starts on its own, as a guided normal
  // hunt's does not.
  app->Tap("알겠어요");
  app->WaitUntil(
      [&] {
        const auto* search = dynamic_cast<FindingMonsterStateBase*>(game->CurrentState());
        return search && search->CurSubState() != FindingMonsterStateBase::SUB_STATE::Ready;
      },
      5);
  const Ref<SceneObject> back = Util::GetChildObject(game->Screen()->Object(), "btn_back");
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->ActiveSelf());
  // A guided hunt offers no way out either, and a boss carries no bounty.
  EXPECT_FALSE(Util::GetChildObject(game->Screen()->Object(), "GameBack_Button")->ActiveSelf());
  EXPECT_FALSE(Util::GetChildObject(game->Screen()->Object(), "ChipBG_Img")->ActiveSelf());
  game->MonsterObject->TakeDamage(game->MonsterObject->Hp());
  app->WaitForText("잠시 후 다시 시도해 주세요.");
  app->Tap("확인");
  app->WaitUntil([&] { return back->ActiveSelf(); }, 5);
  // The tutorial was reported as it ended.
  EXPECT_EQ(server.LastRequest("AI114").Value("tutorial_type"), "5");
}

// Each way of meeting a boss sends its result by its own command, and only a summoned boss leaves its pin behind. A
// boss event's sheet takes the near bonus only for a hunt the server counts as near, and its guided first hunt reports
// the boss tutorial complete before the result goes.
TEST_F(HuntTest, EachKindOfBossSendsItsResultByItsOwnCommand) {
  using enum HuntHandOff::MONSTER_TYPE;
  const auto cache = std::make_shared<CachedSummons>();
  Provide<SummonedMonsterCache>(cache);
  struct Case {
    HuntHandOff::MONSTER_TYPE type;
    std::string code;
    bool marked;
    int distanceType;
  };
  const std::vector<Case> cases = {{Boss | Random, "AI821", true, 0},   {Boss | Fix, "AI821", false, 0},
                                   {Boss | Mileage, "AI799", false, 0}, {Boss, "AI814", false, 1},
                                   {Boss, "AI814", false, 0},           {Boss | Tutorial, "AI814", false, 2}};
  for (const Case& each : cases) {
    const std::string kind = std::to_string(static_cast<int>(each.type));
    PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_boss = each.type == (Boss | Tutorial) ? 0 : 1;
    cache->monsters.summon_random_monster.assign(2, {});
    HuntHandOff& hunt = HandOffHunt(each.type, "boss-" + kind);
    hunt.BossGameData = Row<BossMonsterDataTable>(100000);
    EnterAnswering(SCENE_GENRE::ArViewBossScene, each.code,
                   R"({"result": "ok", "best_score": 5000, "live_score": 3000, "game_distance_type": )" +
                       std::to_string(each.distanceType) + "}");
    game->WriteAttackDamageLog(3000);
    game->SendGameResult();
    app->WaitUntil([&] { return results->hunt || results->boss; }, 10);
    const auto requests = server.Requests();
    const auto sent = std::ranges::find(requests, each.code, &SeenRequest::code);
    ASSERT_NE(sent, requests.end()) << kind;
    EXPECT_EQ(sent->entry["deciphered"]["result"]["game_session_id"].AsString(), hunt.GameSessionID) << kind;
    for (const char* other : {"AI814", "AI821", "AI799"}) {
      if (other != each.code) {
        EXPECT_EQ(server.Count(other), 0) << kind << " " << other;
      }
    }
    EXPECT_EQ(cache->monsters.summon_random_monster[1].is_status, each.marked ? 1 : 0) << kind;
    if (each.code == "AI814") {
      ASSERT_TRUE(results->boss) << kind;
      EXPECT_EQ(results->boss->DefaultScore, 3000u) << kind;
      EXPECT_EQ(results->boss->NearBonus, each.distanceType == 1 ? 3000u : 0u) << kind;
    } else {
      ASSERT_TRUE(results->hunt) << kind;
      EXPECT_EQ(results->hunt->LP, 1000u) << kind;
    }
    const auto reported = std::ranges::find(requests, "AI114", &SeenRequest::code);
    EXPECT_EQ(reported != requests.end(), each.type == (Boss | Tutorial)) << kind;
    if (reported != requests.end()) {
      EXPECT_LT(reported, sent) << kind;
      EXPECT_EQ(reported->Value("tutorial_type"), "5");
    }
    app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; }, 20);
  }
}

// The boss's target image names his sprites in any case; an empty name, or one that the sheet lacks, gives the
// default pair. The aiming frame and the boss's catch and match images show them.
TEST_F(HuntTest, TheBossTargetImageNamesItsSpritesAndFallsBackToTheDefaultPair) {
  using enum HuntHandOff::MONSTER_TYPE;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Boss", "boss"}, {"", "default"}, {"Unknown", "default"}};
  BossMonsterDataTable row = *Row<BossMonsterDataTable>(100000);
  for (const auto& [target, sprites] : cases) {
    row.targetimagevame = target;
    HandOffHunt(Boss, "target-" + target).BossGameData = &row;
    EnterAnswering(SCENE_GENRE::ArViewBossScene, "AI814", R"({"result": "ok"})");
    const auto spriteOf = [&](const Ref<SceneObject>& image) {
      return image->GetComponent<SpriteRenderer>()->GetSprite().Name();
    };
    const Ref<HuntScreen> screen = game->Screen();
    ASSERT_TRUE(screen->MonsterCatchImgObj && screen->MonsterMatchImgObj) << target;
    EXPECT_EQ(spriteOf(screen->MonsterCatchImgObj), sprites + "_bg") << target;
    EXPECT_EQ(spriteOf(screen->MonsterMatchImgObj), sprites + "_outline") << target;
    EXPECT_EQ(screen->CameraCatchImgSpriteRenderer->GetSprite().Name(), sprites + "_bg") << target;
    app->WaitForIdle();  // the back button does nothing while a request is under way
    game->OnClickBackBtn();
    app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; }, 20);
  }
  CurrentHunt().BossGameData = nullptr;
}

// A boss that wins plays nothing of its own: the catch goes on to the end at once, and the end, entered again, sends
// no second result.
TEST_F(HuntTest, ALostBossGoesToTheEndAtOnceAndTheEndSendsItsResultOnce) {
  StartBossEvent();
  FindAndTapMonster();
  const Ref<ARViewBossMonster> boss = game->MonsterObject.As<ARViewBossMonster>();
  const auto before = boss->StateType();
  game->TimeOver();
  EXPECT_EQ(game->CurStateType, STATE::End);
  EXPECT_EQ(boss->StateType(), before);
  // A last blow's catch comes too late to turn the loss into a win.
  game->CatchingMonster();
  EXPECT_EQ(game->CurStateType, STATE::End);
  EXPECT_FALSE(game->IsMissionSuccess);
  game->ChangeState(STATE::End);
  app->WaitUntil([&] { return results->boss.has_value(); }, 10);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI814"), 1);
  EXPECT_EQ(results->boss->Result, 0);
}

TEST_F(HuntTest, AMarkerHiddenDuringItsClickEffectComesBackAtItsOwnSize) {
  const Ref<ARViewMarker> marker = FirstStoreHuntMarker();
  const Vector3 size = marker->Object()->LocalScale();
  const auto ring = Util::GetChildObject<Image>(marker->Object(), ARViewMarker::MOVING_MARKER);
  ASSERT_TRUE(ring);
  ring->SetColor({1, 0, 0, 0.5f});
  marker->OnButtonDown();
  app->Step(5);
  EXPECT_GT(marker->Object()->LocalScale().x, size.x);
  marker->Object()->SetActive(false);
  marker->Object()->SetActive(true);
  EXPECT_EQ(marker->Object()->LocalScale().x, size.x);
  EXPECT_EQ(marker->Object()->Opacity(), 1);
  // Its ring is opaque white again, whatever colour it was left in.
  EXPECT_EQ(ring->GetColor(), Color::White());
  // Its effect played out, a pressed marker goes back to the pool as the template made it.
  marker->OnButtonDown();
  app->WaitUntil([&] { return !marker->Object()->ActiveSelf(); }, 3);
  app->Step(2);
  EXPECT_EQ(marker->Object()->LocalScale().x, size.x);
  EXPECT_EQ(marker->Object()->Opacity(), 1);
}

// The click effect is an animation and keeps the game's clock: a pause holds it, and it plays out once time runs.
TEST_F(HuntTest, APressedMarkersClickEffectKeepsTheGameClock) {
  const Ref<ARViewMarker> marker = FirstStoreHuntMarker();
  const Vector3 size = marker->Object()->LocalScale();
  Time::SetScale(0);
  marker->OnButtonDown();
  app->Step(60);  // four times the effect's length in real time, and longer than the delay to the next marker
  // Still the pressed one: it was not given back and put out afresh.
  EXPECT_TRUE(marker->IsResolved());
  EXPECT_TRUE(marker->Object()->ActiveSelf());
  EXPECT_EQ(marker->Object()->LocalScale().x, size.x);
  Time::SetScale(1);
  app->WaitUntil([&] { return !marker->Object()->ActiveSelf(); }, 3);
  EXPECT_EQ(marker->Object()->LocalScale().x, size.x);
}

// Right after it is placed the boss idles. An attack plays its own clip and counts every node of it, and the same
// state asked for again is ignored; the hands are found by their exact names; an emotion's time is read only once the
// animator shows it.
TEST_F(HuntTest, TheBossStatesPlayTheirOwnClipsAndIgnoreTheStateTheyAreIn) {
  using enum ARViewBossMonster::AnimationState;
  StartBossEvent();
  const Ref<ARViewBossMonster> boss = game->MonsterObject.As<ARViewBossMonster>();
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->StateType(), IDLE_STATE);
  ASSERT_EQ(boss->Timeline()->CurAniEventList().size(), 1u);
  EXPECT_EQ(boss->Timeline()->GetCurAnimEventCount(AniEventBase::EVENT_TYPE::AniEndEvent), 1);
  // At the idle's end the boss picks its next idle variant, and the end stays pending for every later loop.
  app->WaitUntil([&] { return boss->Anim()->GetInteger("IdleState") != 0; }, 10);
  EXPECT_LE(boss->Anim()->GetInteger("IdleState"), 2);
  EXPECT_EQ(boss->Timeline()->GetCurAnimEventCount(AniEventBase::EVENT_TYPE::AniEndEvent), 1);

  boss->ChangeState(ATTACK_STATE, "2");
  EXPECT_EQ(boss->StateType(), ATTACK_STATE);
  EXPECT_EQ(boss->Anim()->GetInteger("AttackState"), 2);
  EXPECT_EQ(game->TotalCounterAttackCount, 3);
  boss->ChangeState(ATTACK_STATE, "1");
  EXPECT_EQ(boss->Anim()->GetInteger("AttackState"), 2);
  EXPECT_EQ(game->TotalCounterAttackCount, 3);

  using DUMMY = ARViewBossMonster::DUMMY_TYPE;
  ASSERT_TRUE(boss->GetDummy("LeftSide"));
  EXPECT_EQ(boss->GetDummy("LeftSide"), boss->GetDummy(DUMMY::L_HAND_TYPE));
  EXPECT_EQ(boss->GetDummy("LeftSide")->Name(), "LeftSide");
  EXPECT_EQ(boss->GetDummy("RightSide"), boss->GetDummy(DUMMY::R_HAND_TYPE));
  EXPECT_FALSE(boss->GetDummy("leftside"));

  boss->ChangeState(EMOTION_STATE, "1");
  EXPECT_EQ(boss->Anim()->GetInteger("EmotionState"), 1);
  EXPECT_EQ(boss->GetEmotionAniNormalizeTime(), -1);
  app->WaitUntil([&] { return boss->GetEmotionAniNormalizeTime() >= 0; }, 3);
  EXPECT_EQ(boss->GetDamageAniNormalizeTime(), -1);
}

// The emotion reads its phase text as a byte; a text that is no byte plays the first emotion, as a phase text that is
// no number does, in the animator and in the timeline alike, so that its end still brings the boss back to idle.
TEST_F(HuntTest, TheEmotionReadsItsPhaseAsAByte) {
  using enum ARViewBossMonster::AnimationState;
  StartBossEvent();
  const Ref<ARViewBossMonster> boss = game->MonsterObject.As<ARViewBossMonster>();
  ASSERT_TRUE(boss);
  const Ref<AniEventDataComponent> timeline = boss->Timeline();
  const auto entriesOf = [&](const std::string& clip) {
    std::vector<const AniEventDataComponent::Entry*> entries;
    for (const auto& entry : timeline->AniEventDataList().at(clip).AniEventList()) entries.push_back(&entry);
    return entries;
  };
  const std::vector<std::pair<std::string, int>> phases = {{"1", 1}, {"2", 2}, {"-1", 1}, {"256", 1}, {"x", 1}};
  for (const auto& [text, emotion] : phases) {
    boss->ChangeState(IDLE_STATE, "");
    boss->ChangeState(EMOTION_STATE, text);
    EXPECT_EQ(boss->Anim()->GetInteger("EmotionState"), emotion) << text;
    EXPECT_EQ(timeline->CurAniEventList(), entriesOf("Emotion_" + std::to_string(emotion))) << text;
  }
  app->WaitUntil([&] { return boss->StateType() == IDLE_STATE; }, 5);
}

// The back key shuts the boss's score sheet and leaves the finished boss scene where it is; its back button still
// leads home.
TEST_F(HuntTest, TheBackKeyShutsTheBossScoreSheetAndTheSceneStays) {
  Provide<HuntResultPopups>(std::make_shared<ResultPopups>());
  StartBossEvent();
  FindAndTapMonster();
  game->TimeOver();
  app->WaitFor("Confirm_Btn", 20);
  int loads = 0;
  Scenes::OnLoaded().Add(this, [&](const std::string& scene) { loads += scene == "MainScene"; });
  app->Back();
  app->WaitUntil([] { return !FindOpenPopup<UIARViewBossResultPopUp>(); }, 5);
  EXPECT_EQ(Scenes::CurrentName(), "ArViewBossScene");
  EXPECT_EQ(loads, 0);
  app->Tap("btn_back");
  app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; }, 20);
  Scenes::OnLoaded().RemoveAll(this);
}

}  // namespace
}  // namespace Trovi
