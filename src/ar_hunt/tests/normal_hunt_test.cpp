#include <algorithm>
#include <cmath>
#include <regex>
#include <utility>

#include "api/boss.h"
#include "api/hunt.h"
#include "ar_hunt/battle/ar_view_marker.h"
#include "ar_hunt/battle/battle_state.h"
#include "ar_hunt/mileage/ui_mileage_panel.h"
#include "ar_hunt/monsters/ar_view_monster_base.h"
#include "ar_hunt/monsters/ar_view_normal_monster.h"
#include "ar_hunt/states/hunt_states.h"
#include "ar_hunt/tests/hunt_test.h"
#include "ar_hunt/tutorial/hunt_tutorials.h"
#include "ar_hunt/view/gyro_camera.h"
#include "ar_hunt/view/ui_ar_view.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "core/sound/sound_center.h"
#include "core/util/image_util.h"
#include "core/util/util.h"
#include "engine/base/format.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/scene/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "main/home/ui_home_page.h"
#include "net/command/web_net.h"
#include "net/command/web_net_manager.h"
#include "net/tables/data_table_manager.h"
#include "platform/ar_camera.h"
#include "platform/motion.h"
#include "records/tables/battle_tables.h"
#include "support/tracking_camera.h"

namespace Trovi {
namespace {

using GRADE = BattleRules::GRADE;
using STATE = ARViewGameManager::STATE;

struct Tap {
  float remaining;  // seconds left on the ring
  GRADE grade;
  int damage;
  int combo;  // perfect taps in a row afterwards
};

bool BackOnTheMainScene() { return Scenes::CurrentName() == "MainScene"; }

// The monster stands 7.5 units from the AR camera's local position, along its bearing less the heading: straight
// ahead at 0, to the right at 90.
TEST(HuntPlacement, TheMonsterStandsAlongItsBearingLessTheHeading) {
  struct Case {
    float heading;
    float degree;
    Vector3 expected;
  };
  const Vector3 camera{1, 2, 3};
  for (const Case& each : {Case{0, 0, {1, 2, 10.5f}}, Case{30, 30, {1, 2, 10.5f}}, Case{0, 90, {8.5f, 2, 3}},
                           Case{90, 0, {-6.5f, 2, 3}}, Case{10, 190, {1, 2, -4.5f}}}) {
    const Vector3 p = ARViewGameManager::GetUserInfoPosition(camera, each.heading, each.degree);
    EXPECT_NEAR(p.x, each.expected.x, 1e-4) << each.heading << " " << each.degree;
    EXPECT_NEAR(p.y, each.expected.y, 1e-4) << each.heading << " " << each.degree;
    EXPECT_NEAR(p.z, each.expected.z, 1e-4) << each.heading << " " << each.degree;
  }
}

// 몽글이's ring lasts 1.6 s. Good is 30–62 % gone, so (0.608, 1.12] s left; perfect 62–82 %, (0.288, 0.608]; great
// 82–96 %, (0.064, 0.288]. Good is tested first. Three perfects in a row deal 100 × trunc(300 / 100).
TEST_F(HuntTest, GradesDamageCombosAndTheResultFollowTheTable) {
  StartStoreMonster();
  // A store's monster has no bounty: the top bar's pill shows no text of it, nor one of its own.
  EXPECT_EQ(app->TextOf("ChipBG_Img"), "");
  FindAndTapMonster();
  game->MonsterObject->InitHp(1000);
  // The taps below come at once; the server holds a win against the time its battle takes.
  server.AdvanceClock(60);
  const std::vector<Tap> taps = {
      {1.0f, GRADE::GOOD, 60, 0},     {0.5f, GRADE::PERFECT, 150, 1}, {0.4f, GRADE::PERFECT, 150, 2},
      {0.3f, GRADE::PERFECT, 300, 0}, {0.1f, GRADE::GREAT, 100, 0},   {0.03f, GRADE::FAIL, 0, 0},
      {1.5f, GRADE::FAIL, 0, 0},      {0.5f, GRADE::PERFECT, 150, 1}, {0.6f, GRADE::PERFECT, 150, 2},
  };
  int hp = 1000;
  for (const Tap& tap : taps) {
    EXPECT_EQ(game->CheckGrade(tap.remaining, 0, false), tap.grade) << tap.remaining;
    EXPECT_EQ(game->AttackDamageLogs().back(), tap.damage) << tap.remaining;
    EXPECT_EQ(game->PerfectComboCount(), tap.combo) << tap.remaining;
    EXPECT_EQ(game->MonsterObject->Hp(), hp -= tap.damage);
  }
  EXPECT_EQ(game->GetTotalDamageScore(), 1060);
  // The last tap left −60 HP: the monster is caught, dies, and the result goes out once. Its perfect showed before
  // the blow, so the catch hid it with every other grade.
  EXPECT_EQ(game->CurStateType, STATE::CatchingMontser);
  const SceneObject::List grades = Util::GetChildObject(game->Screen()->Object(), "GradeObjGroup")->Children();
  EXPECT_TRUE(std::none_of(grades.begin(), grades.end(), [](const auto& grade) { return grade->ActiveSelf(); }));
  app->WaitUntil([] { return BackOnTheMainScene(); }, 10);
  EXPECT_EQ(server.Count("AI821"), 1);
  const Json result = LastResult("AI821");
  EXPECT_EQ(result["game_status"].AsInt(), 2);
  EXPECT_EQ(result["game_attack_count_logs"].Dump(), "[1,3,3,3,2,0,0,3,3]");
  EXPECT_EQ(result["game_attack_damage_logs"].Dump(), "[60,150,150,300,100,0,0,150,150]");
  EXPECT_NEAR(result["game_node_time_logs"][3].AsDouble(), 0.3, 1e-6);
  // This store gives a coupon for its monster, in place of the bounty, and the result says so.
  ASSERT_TRUE(results->hunt);
  EXPECT_TRUE(results->hunt->Success);
  EXPECT_EQ(results->hunt->RewardType, HuntResultParam::REWARD_TYPE::Coupon);
  EXPECT_EQ(results->hunt->IsCoupon, 1);
  EXPECT_EQ(results->hunt->CouponData.cp_title, "아메리카노 1잔");
  EXPECT_EQ(server.Member()["points"].AsInt(), 12500);
  EXPECT_EQ(server.Member()["coupons"].Items().back()["title"].AsString(), "아메리카노 1잔");
}

// A counter attack's taps are graded and logged as any, but strike nothing: a perfect or a good among them leaves the
// combo as it was, and only a miss clears it and logs a blow of 0. The rings are 몽글이's, as above.
TEST_F(HuntTest, ACounterAttackTapIsGradedAndLoggedButStrikesNothing) {
  StartStoreMonster();
  FindAndTapMonster();
  game->MonsterObject->InitHp(1000);
  ASSERT_EQ(game->CheckGrade(0.5f, 0, false), GRADE::PERFECT);
  struct CounterTap {
    float remaining;
    GRADE grade;
    int combo;
    size_t blows;  // entries of the damage log afterwards
  };
  for (const CounterTap& tap : {CounterTap{0.5f, GRADE::PERFECT, 1, 1}, CounterTap{1.0f, GRADE::GOOD, 1, 1},
                                CounterTap{0.1f, GRADE::GREAT, 1, 1}, CounterTap{0.03f, GRADE::FAIL, 0, 2}}) {
    EXPECT_EQ(game->CheckGrade(tap.remaining, 0, true), tap.grade) << tap.remaining;
    EXPECT_EQ(game->PerfectComboCount(), tap.combo) << tap.remaining;
    EXPECT_EQ(game->AttackDamageLogs().size(), tap.blows) << tap.remaining;
  }
  EXPECT_EQ(game->MonsterObject->Hp(), 1000 - 150);
  EXPECT_EQ(game->AttackCountLogs(), (std::vector<uint8_t>{3, 3, 1, 2, 0}));
  EXPECT_EQ(game->AttackDamageLogs(), (std::vector<int32_t>{150, 0}));
  EXPECT_EQ(game->DeltaTimeLogs().size(), 5u);
}

// The rings' guide lines stand where the perfect window closes and the good one opens. 몽글이's row and the boss's
// first phase both close perfect at 82 % gone and open good at 30 %; the ring is then at 1 − 0.8 × that fraction.
TEST_F(HuntTest, TheGuideLinesStandWhereThePerfectWindowClosesAndTheGoodOneOpens) {
  const auto expectLines = [&](const char* hunt) {
    ASSERT_EQ(game->Screen()->Perfectline.size(), 4u) << hunt;
    ASSERT_EQ(game->Screen()->Goodline.size(), 4u) << hunt;
    for (const Ref<SceneObject>& line : game->Screen()->Perfectline) {
      EXPECT_NEAR(line->LocalScale().x, 0.344f, 1e-5) << hunt;
    }
    for (const Ref<SceneObject>& line : game->Screen()->Goodline) {
      EXPECT_NEAR(line->LocalScale().x, 0.76f, 1e-5) << hunt;
    }
  };
  StartStoreMonster();
  expectLines("store monster");
  game->OnClickBackBtn();
  app->WaitUntil([] { return BackOnTheMainScene(); }, 20);
  StartBossEvent();
  expectLines("boss");
}

// A hunt that is not the guided one also counts as the hunting tutorial done, without reporting it.
TEST_F(HuntTest, ADailyMonsterSendsItsResultByTheDailyCommand) {
  server.SeedMember(R"({"mileage": 40})");
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_hunting = 0;
  auto& api = GetApi<API::StartDailyMonster>();
  api.RequestData().mileage_point = "30";
  api.RequestData().flag = 1;
  api.CompleteMsg = {this, [](const API::StartDailyMonsterResponse& reply) { EnterDailyHunt(reply); }};
  api.Request();
  WaitForTheSearch();
  EXPECT_FALSE(app->Sees("AROnOff_Toggle")) << "a first hunter is not offered the AR switch";
  EXPECT_EQ(static_cast<int>(CurrentHunt().CurMonsterType), 4);
  EXPECT_EQ(app->TextOf("ChipBG_Img"), "현상금 : " + std::to_string(CurrentHunt().NormalGameData->lp) + " TP");
  FindAndTapMonster();
  // Taps at the good window's upper edge, which it holds, all at once; the server holds a win against the time its
  // battle takes.
  server.AdvanceClock(60);
  const float good = game->GameGradeDic[0][0];
  for (int tap = 0; tap < 100 && game->CurStateType == STATE::Battle; ++tap) game->CheckGrade(good, 0, false);
  app->WaitUntil([] { return BackOnTheMainScene(); }, 10);
  EXPECT_EQ(server.Count("AI821"), 0);
  EXPECT_EQ(LastResult("AI799")["game_status"].AsInt(), 2);
  ASSERT_TRUE(results->hunt);
  EXPECT_EQ(results->hunt->LP, CurrentHunt().NormalGameData->lp);
  EXPECT_EQ(results->hunt->RewardType, HuntResultParam::REWARD_TYPE::LP);
  EXPECT_EQ(PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_hunting, 1);
  EXPECT_EQ(server.Count("AI114"), 0);
}

// A normal hunt's result lists its members in the server's order, and ends with the local time in the culture's
// general date and long time.
TEST(NormalHuntResult, ListsItsMembersInOrderAndEndsWithTheLocalTime) {
  const Json result = Json::Parse(NormalResultJson(
      {.gameSessionId = "s", .success = true, .gradeLog = {3, 0}, .damageLog = {150, 0}, .endDate = HuntingEndDate()}));
  std::vector<std::string> names;
  for (const auto& member : result.Members()) names.push_back(member.key);
  EXPECT_EQ(names, (std::vector<std::string>{"game_session_id", "game_status", "game_attack_count_logs",
                                             "game_attack_damage_logs", "game_node_time_logs", "hunting_end_date"}));
  EXPECT_EQ(result["game_status"].AsInt(), 2);
  EXPECT_EQ(result["game_attack_count_logs"].Dump(), "[3,0]");
  EXPECT_EQ(result["game_node_time_logs"].Dump(), "[]");
  const std::regex generalDate(R"(\d{4}-\d{2}-\d{2} (오전|오후) \d{1,2}:\d{2}:\d{2})");
  EXPECT_TRUE(std::regex_match(result["hunting_end_date"].AsString(), generalDate))
      << result["hunting_end_date"].AsString();
}

// Each kind of normal monster sends its result by its own command; only a summoned monster's entry is marked, caught
// or escaped, and only a store's monster takes its reward from the reply.
TEST_F(HuntTest, EachKindOfNormalMonsterSendsItsResultAndMarksOnlyASummonedOne) {
  using enum HuntHandOff::MONSTER_TYPE;
  const auto cache = std::make_shared<CachedSummons>();
  Provide<SummonedMonsterCache>(cache);
  struct Case {
    HuntHandOff::MONSTER_TYPE type;
    bool caught;
    std::string code;
    int mark;  // the summoned entry's is_status afterwards
  };
  const std::vector<Case> cases = {{Noraml, true, "AI821", 2},
                                   {Noraml, false, "AI821", 1},
                                   {Noraml | Fix, true, "AI821", 0},
                                   {Mileage, true, "AI799", 0},
                                   {Tutorial, false, "AI821", 0}};
  for (const Case& each : cases) {
    const std::string kind = std::to_string(static_cast<int>(each.type));
    cache->monsters.summon_random_monster.assign(2, {});
    PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_hunting = 1;  // no guided search
    HuntHandOff& hunt = HandOffHunt(each.type, "normal-" + kind);
    hunt.NormalGameData = Row<MonsterBalancingDataTable>(2);
    hunt.CurFixedMonsterHuntingType = HuntHandOff::FixedMonsterHuntingType::Coupon;
    EnterAnswering(SCENE_GENRE::ArViewScene, each.code,
                   R"({"result": "ok", "is_coupon": 1, "coupon_info": {"cp_title": "아메리카노 1잔"},
                       "increase_leaflet_point": 700, "mb_leaflet_point": 9000})");
    game->IsMissionSuccess = each.caught;
    game->SendGameResult();
    app->WaitUntil([&] { return results->hunt.has_value(); }, 10);
    EXPECT_EQ(server.Count(each.code == "AI821" ? "AI799" : "AI821"), 0) << kind;
    const Json result = LastResult(each.code);
    EXPECT_EQ(result["game_session_id"].AsString(), hunt.GameSessionID) << kind;
    EXPECT_EQ(result["game_status"].AsInt(), each.caught ? 2 : 0) << kind;
    EXPECT_EQ(cache->monsters.summon_random_monster[1].is_status, each.mark) << kind;
    EXPECT_EQ(cache->monsters.summon_random_monster[0].is_status, 0) << kind;
    EXPECT_EQ(results->hunt->Success, each.caught) << kind;
    EXPECT_EQ(results->hunt->LP, hunt.NormalGameData->lp) << kind;
    const bool store = each.type == (Noraml | Fix);
    EXPECT_EQ(results->hunt->RewardType,
              store ? HuntResultParam::REWARD_TYPE::Coupon : HuntResultParam::REWARD_TYPE::LP)
        << kind;
    EXPECT_EQ(results->hunt->IsCoupon, store ? 1 : 0) << kind;
    EXPECT_EQ(results->hunt->FixedMonsterLP, store ? 700u : 0u) << kind;
    EXPECT_EQ(results->hunt->CouponData.cp_title, store ? "아메리카노 1잔" : "") << kind;
    app->WaitUntil([] { return BackOnTheMainScene(); }, 20);
  }
}

// Framed, the monster is matched, and turned away from, lost: each only once the other way's animation has played.
// A tap on the monster starts the battle only while it is matched.
TEST_F(HuntTest, TheSearchWaitsOutEachAnimationAndOnlyAMatchedTapStartsTheBattle) {
  using SUB_STATE = FindingMonsterStateBase::SUB_STATE;
  platform::DrawnStreetCamera::Install();
  StartStoreMonster();
  const Ref<SceneObject> camera = game->ArCamera->Object();
  const Ref<SceneObject> catchImage = game->Screen()->MonsterCatchImgObj;
  const auto search = [&] { return dynamic_cast<FindingMonsterStateBase*>(game->CurrentState())->CurSubState(); };
  // The frame's angle is measured from the frame, a little in front of the camera, so a turn of 40 degrees is well
  // outside its 15.
  const auto aim = [&](float beside) {
    const Vector3 toMonster = catchImage->Position() - camera->Position();
    Use<platform::PhoneAim>().LookAlong(Quaternion::AngleAxis(beside, {0, 1, 0}) * toMonster, camera->Rotation());
    app->Step(3);
  };
  const auto tapMonster = [&] {
    ARDispUserInfoClick::ClickMonsterEvent()();
    app->Step();
  };
  aim(40);
  app->Wait(1.1);
  EXPECT_EQ(search(), SUB_STATE::Finding);
  tapMonster();
  EXPECT_EQ(game->CurStateType, STATE::FindingMonster);

  aim(0);
  EXPECT_EQ(search(), SUB_STATE::Matching);
  aim(40);
  EXPECT_EQ(search(), SUB_STATE::Matching);
  app->WaitUntil([&] { return search() == SUB_STATE::Finding; }, 5);
  aim(0);
  EXPECT_EQ(search(), SUB_STATE::Finding);
  app->WaitUntil([&] { return search() == SUB_STATE::Matching; }, 5);
  EXPECT_TRUE(Use<platform::ArCamera>().IsStarted());
  tapMonster();
  EXPECT_EQ(game->CurStateType, STATE::Battle);
  // The fight is drawn over the snapshot: the phone's camera stops and the gyroscope no longer turns the view.
  EXPECT_FALSE(Use<platform::ArCamera>().IsStarted());
  const auto gyro = camera->GetComponent<GyroCamera>();
  ASSERT_TRUE(gyro);
  EXPECT_FALSE(gyro->Enabled());
}

// A tap reaches the monster only where nothing of the screens lies over it: the exit question's shade covers the
// matched monster, and a tap there leaves the search as it was.
// The battle is drawn over the camera's picture alone: the search's buttons do not stay frozen behind it.
TEST_F(HuntTest, TheBattlePictureLeavesOutTheHuntScreen) {
  StartStoreMonster();
  app->WaitUntil([] { return !SceneController::GetInstance()->IsSwitching(); }, 10);
  const Ref<SceneObject> exit = game->Screen()->GameExitBtn;
  ASSERT_TRUE(exit && exit->ActiveInHierarchy());
  const Rect button = exit->Require<RectTransform>()->ScreenRect();
  const int x = static_cast<int>(button.x + button.width / 2);
  const int y = static_cast<int>(button.y + button.height / 2);
  const TexturePtr window = Screen::Capture();
  const TexturePtr picture = game->RenderToTexture();
  ASSERT_EQ(picture->Width(), window->Width());
  EXPECT_NE(picture->GetPixel(x, y), window->GetPixel(x, y));
  EXPECT_EQ(game->Screen()->Object()->Opacity(), 1);
  // What the result keeps of it is the picture sampled bilinearly down to 128 × 128.
  EXPECT_TRUE(game->ScreenShotData() == ImageUtil::ResizeTexture(picture, 128, 128)->EncodePng());

  const Vector2 middle = Screen::Size() / 2;
  const auto at = [&](const TexturePtr& texture) {
    return texture->GetPixel(static_cast<int>(middle.x), static_cast<int>(middle.y));
  };

  // A popup over the hunt is left out too, and shows again afterwards.
  ShowNotice("사진에 들어가지 않는 알림");
  app->WaitFor("사진에 들어가지 않는 알림");
  const TexturePtr withPopup = Screen::Capture();
  EXPECT_NE(at(game->RenderToTexture()), at(withPopup));
  EXPECT_EQ(at(Screen::Capture()), at(withPopup));

  // An effect, left out as well, is shown again once the picture is taken.
  const Ref<SceneObject> effect = app->Show("import kit3d\n Group3D { Particles { objectName: 'Sparks' } }");
  game->RenderToTexture();
  EXPECT_EQ(effect->Child("Sparks")->Opacity(), 1);
}

TEST_F(HuntTest, ATapOnAScreenOverTheMonsterDoesNotReachIt) {
  using SUB_STATE = FindingMonsterStateBase::SUB_STATE;
  StartStoreMonster();
  const Ref<SceneObject> camera = game->ArCamera->Object();
  const Ref<SceneObject> monster = game->MonsterObject->Object();
  Use<platform::PhoneAim>().LookAlong(monster->Position() - camera->Position(), camera->Rotation());
  app->WaitUntil([&] {
    return dynamic_cast<FindingMonsterStateBase*>(game->CurrentState())->CurSubState() == SUB_STATE::Matching;
  });
  const Vector3 point = game->ArCamera->WorldToScreen(monster->Position());
  game->OnClickGameExitBtn();
  app->WaitForText("게임을 중단하시겠습니까?");
  app->TapAt({point.x, point.y});
  app->Step(3);
  EXPECT_EQ(game->CurStateType, STATE::FindingMonster);
  app->Tap("아니오");
  app->WaitUntil([] { return !FindOpenPopup<UINoticePopUp>(); }, 5);
  app->TapAt({point.x, point.y});
  app->WaitUntil([&] { return game->CurStateType == STATE::Battle; }, 5);
}

// A camera of its own tracking keeps the view until that tracking runs; then it is stopped, once, and the gyroscope
// turns the camera, whose back looks where the phone points: a quarter turn to the right, level.
TEST_F(HuntTest, TheGyroscopeTakesTheCameraOnceItsOwnTrackingRunsAndIsStopped) {
  const auto device = std::make_shared<TrackingCamera>();
  Provide<platform::ArCamera>(device);
  StartStoreMonster();
  const auto gyro = game->ArCamera->Object()->GetComponent<GyroCamera>();
  ASSERT_TRUE(gyro);
  app->Step(5);
  EXPECT_TRUE(device->started);
  EXPECT_FALSE(gyro->GyroscopeDrives());
  EXPECT_EQ(device->trackerStops, 0);
  device->trackerReady = true;
  app->WaitUntil([&] { return gyro->GyroscopeDrives(); }, 2);
  EXPECT_EQ(device->trackerStops, 1);

  auto& aim = Use<platform::PhoneAim>();
  const auto forward = [&] { return game->ArCamera->Object()->Rotation() * Vector3{0, 0, 1}; };
  aim.pitch = 0;
  app->Step(2);
  const Vector3 before = forward();
  EXPECT_NEAR(before.y, 0, 1e-3);
  aim.heading += 90;
  app->Step(2);
  const Vector3 after = forward();
  EXPECT_NEAR(after.x, before.z, 1e-3);
  EXPECT_NEAR(after.y, 0, 1e-3);
  EXPECT_NEAR(after.z, -before.x, 1e-3);
  EXPECT_EQ(device->trackerStops, 1);
}

// A calibrated camera keeps one turn about the vertical beyond where the gyroscope points it. With no gyroscope to
// point it, it stays where it was rather than turning by that much again each frame.
TEST_F(HuntTest, TheCalibrationIsOneTurnBeyondTheGyroscopeAndNeverAddsUp) {
  StartStoreMonster();
  const auto gyro = game->ArCamera->Object()->GetComponent<GyroCamera>();
  ASSERT_TRUE(gyro && gyro->GyroscopeDrives());
  const Ref<SceneObject> camera = game->ArCamera->Object();
  const auto beyondGyroscope = [&] {
    return std::remainder(camera->Rotation().EulerAngles().y - gyro->AppliedGyroYAngle(), 360.0);
  };
  auto& aim = Use<platform::PhoneAim>();
  aim.heading += 30;
  app->Step();
  EXPECT_NEAR(beyondGyroscope(), 0, 1e-3);
  gyro->CalibrateYAngle();
  app->Step();
  const double turn = beyondGyroscope();
  ASSERT_GT(std::abs(turn), 1);
  aim.heading += 20;
  app->Step();
  EXPECT_NEAR(beyondGyroscope(), turn, 1e-3);

  Provide<platform::Gyroscope>(nullptr);
  const float yaw = camera->Rotation().EulerAngles().y;
  app->Step(3);
  EXPECT_NEAR(camera->Rotation().EulerAngles().y, yaw, 1e-3);
}

// With no tracking of its own the camera is the gyroscope's as soon as its picture runs. Switched off, the picture
// gives way to the sky and the hunt goes to its battle with the switch gone. (A first hunter's switch: see the daily
// hunt.)
TEST_F(HuntTest, TheArSwitchTradesThePictureForTheSkyOnce) {
  StartStoreMonster();
  const auto gyro = game->ArCamera->Object()->GetComponent<GyroCamera>();
  ASSERT_TRUE(gyro);
  EXPECT_TRUE(gyro->GyroscopeDrives());
  const auto shown = [] {
    std::vector<bool> looks;
    for (const char* name : {"AROnOff_Toggle", "AROn_Img", "BackgroundPlane", "Skybox"}) {
      const Ref<SceneObject> object = SceneObject::FindAnywhere(name);
      looks.push_back(object && object->ActiveInHierarchy());
    }
    return looks;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false}));
  app->Tap("AROnOff_Toggle");
  app->WaitUntil([&] { return game->CurStateType == STATE::Battle; }, 5);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
}

// Health below nothing reads "0 HP" at the bar's floor. The clock shows whole seconds, nothing under half a second and
// "0" at the end, lights the warning from ten seconds on, and is left alone in a tutorial. The countdown counts five
// seconds down to "GO", and goes a second later. The notice shows either the points or the coupon, not both.
TEST_F(HuntTest, TheScreenShowsHealthTheClockAndTheCountdownAsItIsTold) {
  StartStoreMonster();
  const Ref<UIARView> view = game->Screen().As<UIARView>();
  ASSERT_TRUE(view);
  const auto text = [&](const char* name) { return Util::GetChildObject<Text>(view->Object(), name)->Value(); };
  const Ref<SceneObject> flash = Util::GetChildObject(SceneObject::FindAnywhere("BackgroundCanvas"), "FlashBackground");
  ASSERT_TRUE(flash);

  // Six marker places, each found by name and by the active places below the panel; the counter attack's two.
  EXPECT_EQ(view->RandomMarkerPosList.size(), 6u);
  EXPECT_EQ(view->BossRandomMarkerPosList, view->RandomMarkerPosList);
  EXPECT_EQ(view->BossCounterAttackPosArray.size(), 2u);

  // The health text lies on its bar.
  const auto hp = Util::GetChildObject<Slider>(view->Object(), "HP_Slider");
  const auto hpText = Util::GetChildObject<Text>(hp->Object(), "HP_Text");
  ASSERT_TRUE(hpText);
  view->InitHpUI(100, "몽글이");
  EXPECT_EQ(hpText->Value(), "100 HP");
  view->SetMonsterHpUI(-5);
  EXPECT_EQ(hpText->Value(), "0 HP");
  EXPECT_EQ(hp->Value(), hp->MinValue());

  view->InitTimerUI(30);
  const std::vector<std::tuple<float, bool, std::string, bool>> clock = {{12, false, "12", false},
                                                                         {3, true, "12", false},
                                                                         {9.6f, false, "10", true},
                                                                         {0.4f, false, "", true},
                                                                         {0, false, "0", true}};
  for (const auto& [seconds, tutorial, shown, warned] : clock) {
    view->SetTimerUI(seconds, tutorial);
    EXPECT_EQ(text("Timer_Text"), shown) << seconds;
    EXPECT_EQ(flash->ActiveSelf(), warned) << seconds;
  }

  const auto shown = [&](const char* name) { return Util::GetChildObject(view->Object(), name)->ActiveSelf(); };
  view->SetLpOrCouponNoticeUI("30 TP", nullptr);
  EXPECT_TRUE(shown("LpRewardPanel"));
  EXPECT_FALSE(shown("CouponRewardPanel"));
  EXPECT_EQ(text("LP_Text"), "30 TP");
  view->SetLpOrCouponNoticeUI("", Texture::Create(4, 4));
  EXPECT_FALSE(shown("LpRewardPanel"));
  EXPECT_TRUE(shown("CouponRewardPanel"));

  // The battle shows the countdown's disc before it starts the count.
  view->SetCountdownObj(true);
  view->StartRoutine(view->Countdown());
  const Ref<SceneObject> countdown = Util::GetChildObject(view->Object(), "Countdown_Img");
  for (const char* word : {"5", "4", "3", "2", "1", "GO"}) {
    EXPECT_EQ(text("Countdown_Text"), word);
    EXPECT_TRUE(countdown->ActiveSelf()) << word;
    app->Wait(1);
  }
  app->Step();
  EXPECT_FALSE(countdown->ActiveSelf());
}

TEST_F(HuntTest, PressedMarkersAreGradedByTheRingTimeLeft) {
  StartStoreMonster();
  FindAndTapMonster();
  WaitForBattle();
  PressMarkerAt(0.45f);  // perfect
  PressMarkerAt(0.9f);   // good
  PressMarkerAt(0.15f);  // great
  EXPECT_EQ(std::vector<uint8_t>(game->AttackCountLogs()), (std::vector<uint8_t>{3, 1, 2}));
  EXPECT_EQ(std::vector<int32_t>(game->AttackDamageLogs()), (std::vector<int32_t>{150, 60, 100}));
  // A second press on a marker that was graded changes nothing.
  for (const Ref<ARViewMarker>& marker : game->Screen()->MarkerScripts) {
    if (marker->IsResolved()) marker->OnButtonDown();
  }
  EXPECT_EQ(game->AttackCountLogs().size(), 3u);
}

// A finger on the marker's aim button presses it, as the relay there hands the press on.
TEST_F(HuntTest, AFingerOnTheAimButtonPressesTheMarker) {
  const Ref<ARViewMarker> marker = FirstStoreHuntMarker();
  app->Tap(Util::GetChildObject(marker->Object(), ARViewMarker::AIM_BUTTON));
  EXPECT_TRUE(marker->IsResolved());
  EXPECT_EQ(game->AttackCountLogs().size(), 1u);
}

TEST_F(HuntTest, AHuntLostOnTimeIsReportedAsALossAndTheMonsterWins) {
  StartStoreMonster();
  FindAndTapMonster();
  WaitForBattle();
  app->WaitUntil([&] { return game->CurStateType != STATE::Battle; }, 35);
  // The catching state went on to the end at once, and that is what the manager says.
  EXPECT_EQ(game->CurStateType, STATE::End);
  EXPECT_FALSE(LiveMarker());
  const auto monster = game->MonsterObject.As<ARViewNormalMonster>();
  EXPECT_EQ(monster->CurState(), ARViewNormalMonster::AnimationState::Win);
  app->WaitUntil([] { return BackOnTheMainScene(); }, 10);
  const Json result = LastResult("AI821");
  EXPECT_EQ(result["game_status"].AsInt(), 0);
  // Every marker ran out untapped: a miss, no damage and a time of 0 each.
  ASSERT_GT(result["game_attack_count_logs"].Size(), 5u);
  for (const Json& grade : result["game_attack_count_logs"].Items()) EXPECT_EQ(grade.AsInt(), 0);
  for (const Json& time : result["game_node_time_logs"].Items()) EXPECT_EQ(time.AsDouble(), 0);
  EXPECT_EQ(server.Member()["points"].AsInt(), 12500);
  ASSERT_TRUE(results->hunt);
  EXPECT_FALSE(results->hunt->Success);
}

// A normal hunt's battle music starts as its reward notice gives way to the countdown, not before.
TEST_F(HuntTest, TheBattleMusicStartsWithTheCountdown) {
  StartStoreMonster();
  FindAndTapMonster();
  const auto subState = [&] {
    const auto* battle = dynamic_cast<BattleState*>(game->CurrentState());
    return battle ? battle->CurSubState() : BattleState::SUB_STATE::None;
  };
  app->WaitUntil([&] { return subState() == BattleState::SUB_STATE::Notice; }, 10);
  EXPECT_FALSE(Playing("InBattle"));
  app->WaitUntil([&] { return subState() == BattleState::SUB_STATE::Countdown; }, 10);
  app->WaitUntil([] { return Playing("InBattle"); }, 3);
}

// This store's monster is hunted for a coupon: the battle's reward notice shows the coupon's picture, not points.
TEST_F(HuntTest, ACouponHuntsNoticeShowsTheCouponInPlaceOfThePoints) {
  StartStoreMonster();
  app->WaitUntil([&] { return game->CouponImage() != nullptr; }, 10);
  FindAndTapMonster();
  const Ref<SceneObject> notice = Util::GetChildObject(game->Screen()->Object(), "NoticePanel");
  ASSERT_TRUE(notice);
  app->WaitUntil([&] { return notice->ActiveInHierarchy(); }, 5);
  const Ref<SceneObject> coupon = Util::GetChildObject(notice, "CouponRewardPanel");
  EXPECT_TRUE(coupon->ActiveSelf());
  EXPECT_FALSE(Util::GetChildObject(notice, "LpRewardPanel")->ActiveSelf());
  EXPECT_EQ(coupon->GetComponentInChildren<RawImage>()->GetTexture(), game->CouponImage());
}

TEST_F(HuntTest, TheExitButtonLeavesOnlyOnYesAndChangesTheMusicOnlyThen) {
  StartStoreMonster();
  FindAndTapMonster();
  WaitForBattle();
  game->OnClickGameExitBtn();
  app->WaitForText("게임을 중단하시겠습니까?");
  app->Tap("아니오");
  app->Wait(1);
  EXPECT_EQ(game->CurStateType, STATE::Battle);
  // The battle's music plays on.
  EXPECT_TRUE(SoundCenter::GetInstance()->IsPlayBGSnd());
  EXPECT_FALSE(BackOnTheMainScene());
  game->OnClickGameExitBtn();
  app->WaitForText("게임을 중단하시겠습니까?");
  // The battle's clock counts real time: it runs on under the question, and under a stopped game time too.
  Time::SetScale(0);
  const float left = game->RemainingGameTime();
  app->WaitUntil([&] { return game->RemainingGameTime() < left - 0.5f; }, 5);
  Time::SetScale(0.3);  // as in a boss's slow motion
  app->Tap("예");
  app->WaitUntil([] { return BackOnTheMainScene(); }, 10);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(std::exchange(UIHomePage::OpenMapPopUp(), false));
  // Leaving sends no result.
  EXPECT_EQ(server.Count("AI821"), 0);
}

// Without a question and without a result, but not while a request is on its way: a result being sent is not
// abandoned half-way.
TEST_F(HuntTest, TheBackButtonLeavesAtOnceButNotWhileARequestIsOnItsWay) {
  StartStoreMonster();
  app->WaitUntil([] { return !SceneController::GetInstance()->IsSwitching(); }, 10);
  server.Delay("AI811", 1500);
  GetApi<API::GetBossEventList>().Request();
  ASSERT_TRUE(TroviWebNet::Instance()->Send());
  game->OnClickBackBtn();
  app->Step(2);
  EXPECT_FALSE(SceneController::GetInstance()->IsSwitching());
  EXPECT_FALSE(UIHomePage::OpenMapPopUp());
  app->WaitUntil([] { return !TroviWebNet::Instance()->Send(); }, 10);
  UIMileagePanel::EnableMileageEffect() = false;
  app->Tap("btn_back");
  // A store's monster begun on the map fills the mileage gauge on the way back.
  EXPECT_TRUE(UIMileagePanel::EnableMileageEffect());
  app->WaitUntil([] { return BackOnTheMainScene(); }, 10);
  EXPECT_TRUE(std::exchange(UIHomePage::OpenMapPopUp(), false));
  EXPECT_EQ(server.Count("AI821"), 0);
}

// An effect shows for its animation less a tenth of a second, measured on the first one shown; a grade with its four
// effects all showing shows no more.
TEST_F(HuntTest, AnEffectShowsForItsAnimationLessATenthAndAtMostFourOfAKindAtOnce) {
  StartStoreMonster();
  const Ref<SceneObject> group = Util::GetChildObject(game->Screen()->Object(), "GradeObjGroup");
  const auto shown = [&] {
    SceneObject::List effects = group->Children();
    std::erase_if(effects, [](const Ref<SceneObject>& effect) { return !effect->ActiveSelf(); });
    return effects;
  };
  const auto showing = [&] { return shown().size(); };
  game->SetOtherEffect(ARViewGameManager::EFFECT::Combo);
  ASSERT_EQ(showing(), 1u);
  const Ref<Animator> combo = shown()[0]->GetComponentInChildren<Animator>();
  const double start = Time::Now();
  for (int i = 0; i < 5; ++i) game->SetGradeEffect(GRADE::GOOD);
  EXPECT_EQ(showing(), 5u);
  app->WaitUntil([&] { return showing() < 5; }, 5);
  EXPECT_EQ(showing(), 0u);
  ASSERT_TRUE(combo);
  EXPECT_NEAR(Time::Now() - start, combo->ClipLength(combo->CurrentState()) - 0.1, 2 * Time::kFrame);
}

TEST_F(HuntTest, TurningArOffStartsTheBattleOnlyFromTheSearch) {
  StartStoreMonster();
  game->TurnOffARMode(false);
  EXPECT_EQ(game->CurStateType, STATE::Battle);
  EXPECT_TRUE(game->ScreenShotData().empty()) << "the battle began without a picture";
  WaitForBattle();
  PressMarkerAt(0.45f);
  // Switching again would restart the running battle.
  game->TurnOffARMode(false);
  EXPECT_EQ(game->CurStateType, STATE::Battle);
  EXPECT_EQ(game->AttackCountLogs().size(), 1u);
}

TEST_F(HuntTest, AMonsterWithoutAPlaceGivesANoticeAndReturnsToTheMap) {
  server.PatchReply("AI805", R"({"monster_lat": "north"})");
  auto& api = GetApi<API::GetRandomMonster>();
  api.RequestData().monster_idx = 1;
  api.RequestData().user_lat = "37.5666";
  api.RequestData().user_lng = "126.9784";
  api.CompleteMsg = {this, [](const API::GetRandomMonsterResponse& reply) { EnterFixedHunt(reply); }};
  api.Request();
  app->WaitForText("몬스터 정보를 불러오지 못했습니다.");
  app->Tap("확인");
  app->WaitUntil([] { return BackOnTheMainScene(); }, 10);
}

// The figure's folder comes from a table; a name that is no plain file name reaches no template, in or out of it.
TEST_F(HuntTest, AFigureNamedByAPathIsRefusedAndTheHuntEndsWithANotice) {
  int version = 1;
  for (const char* name : {"../Character/Mongle", "Mongle/Mongle", "/Character/Mongle"}) {
    SCOPED_TRACE(name);
    server.PatchState(Format(R"({{"content": {{"tables/MonsterDataTable": {{"monster_data_version": {0},
        "monster_data_arr": [{{"serialno": 1, "name": "몽글이", "pin_name": "Mongle", "prefab_name": "{1}"}}]}}}}}})",
                             ++version, name));
    ASSERT_TRUE(LoadTables());
    server.SeedMember(R"({"daily": {"store_monsters_hunted": []}})");  // the store's monster is back
    RequestStoreMonster();
    app->WaitForText("몬스터 정보를 불러오지 못했습니다.");
    EXPECT_TRUE(app->Logged("no plain name: " + std::string(name)));
    app->Tap("확인");
    app->WaitUntil([] { return BackOnTheMainScene(); }, 10);
  }
}

// A first hunter's guided hunt, asked for as the tutorial asks for it but from where the test's camera stands.
template <class Owner>
void RequestGuidedHunt(Owner* owner) {
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_hunting = 0;
  auto& api = GetApi<API::StartMonsterHunt>();
  api.RequestData().index = 1;
  api.RequestData().user_lat = "37.5666";
  api.RequestData().user_lng = "126.9784";
  api.RequestData().tutorial_flag = 1;
  api.CompleteMsg = {owner, [](const API::StartMonsterHuntResponse& reply) { EnterTutorialHunt(reply); }};
  api.Request();
}

TEST_F(HuntTest, TheGuidedFirstHuntIsReportedCompleteOnceItsResultIsAnswered) {
  server.SeedMember(R"({"tutorial_status": {"monster_hunting": 0}})");
  RequestGuidedHunt(this);
  WaitForTheSearch();
  // The search waits for the tutorial's first button.
  app->Wait(2);
  EXPECT_EQ(dynamic_cast<FindingMonsterStateBase*>(game->CurrentState())->CurSubState(),
            FindingMonsterStateBase::SUB_STATE::Ready);
  const Ref<SceneObject> guideBox = Util::GetChildObject(game->ArCamera->Object(), "TutorialGuideBox");
  ASSERT_TRUE(guideBox);
  EXPECT_FALSE(guideBox->ActiveInHierarchy());
  app->Tap("찾아보기");                        // its shade covers the monster until then
  EXPECT_TRUE(guideBox->ActiveInHierarchy());  // the on-camera frame that the first steps speak of
  FindAndTapMonster();
  // Step 4 speaks of the clock: its window shows the whole of it, the bar and the figure.
  const Ref<PlayTutorialManager> tutorials = PlayTutorialManager::Instance();
  app->WaitUntil([&] { return tutorials->Step(4)->ActiveInHierarchy(); }, 10);
  app->Step();
  const Rect window = tutorials->Step(4)->Find("TutorialImage")->Require<RectTransform>()->ScreenRect();
  for (const char* part : {"Timer_Slider", "Timer_Text"}) {
    const Rect shown = app->Find(part)->Require<RectTransform>()->ScreenRect();
    EXPECT_TRUE(window.Contains(shown.Min()) && window.Contains(shown.Max() - Vector2{1, 1})) << part;
  }
  // What the tutorial's buttons do: each pause is let go, and a marker stopped at its perfect line is pressed there.
  app->WaitUntil(
      [&] {
        if (Time::Scale() == 0) {
          Time::SetScale(1);
          PlayTutorialManager::MonsterHuntingTutorial::ClickPerfectLine() = true;
        }
        return game->CurStateType != STATE::Battle;
      },
      60);
  EXPECT_TRUE(game->IsMissionSuccess);
  EXPECT_EQ(game->RemainingGameTime(), game->MaxGameTime);
  for (const uint8_t grade : game->AttackCountLogs()) EXPECT_EQ(grade, static_cast<uint8_t>(GRADE::PERFECT));
  app->WaitUntil([] { return BackOnTheMainScene(); }, 10);
  const auto requests = server.Requests();
  const auto result = std::ranges::find(requests, "AI821", &SeenRequest::code);
  const auto reported = std::ranges::find(requests, "AI114", &SeenRequest::code);
  ASSERT_NE(reported, requests.end());
  EXPECT_GT(reported, result);
  EXPECT_EQ(reported->Value("tutorial_type"), "2");
  EXPECT_EQ(reported->Value("status"), "COMPLETE");
  EXPECT_EQ(server.Count("AI114"), 1);
}

// In the guided hunt a press on a marker does nothing: its ring runs on until just past the perfect window, where the
// guide stops the game's clock, and the guide's button grades it perfect.
TEST_F(HuntTest, AGuidedHuntsMarkerTakesNoPressAndIsGradedPerfectAtItsGuide) {
  server.SeedMember(R"({"tutorial_status": {"monster_hunting": 0}})");
  RequestGuidedHunt(this);
  WaitForTheSearch();
  app->Tap("찾아보기");
  FindAndTapMonster();
  // The steps before the battle pause the game too; each is let go until a marker is out.
  app->WaitUntil(
      [&] {
        if (LiveMarker()) return true;
        if (Time::Scale() == 0) Time::SetScale(1);
        return false;
      },
      30);
  const Ref<ARViewMarker> marker = LiveMarker();
  marker->OnButtonDown();
  EXPECT_FALSE(marker->IsResolved());
  EXPECT_TRUE(game->AttackCountLogs().empty());
  app->WaitUntil([] { return Time::Scale() == 0; }, 10);
  const auto& edges = game->GameGradeDic[0];
  EXPECT_LT(marker->MarkerTimer(), edges[5]);
  EXPECT_GT(marker->MarkerTimer(), edges[5] - 0.1f);
  EXPECT_FALSE(marker->IsResolved());
  PlayTutorialManager::MonsterHuntingTutorial::ClickPerfectLine() = true;
  Time::SetScale(1);
  app->WaitUntil([&] { return marker->IsResolved(); }, 3);
  EXPECT_EQ(marker->CurGrade(), GRADE::PERFECT);
  EXPECT_EQ(game->AttackCountLogs(), (std::vector<uint8_t>{static_cast<uint8_t>(GRADE::PERFECT)}));
}

// Skipping the first hunt skips the main page's tutorial too: both are reported, the hunting one first, and the player
// is taken to the main scene with time running.
TEST_F(HuntTest, SkippingTheGuidedHuntReportsItAndTheMainPagesTutorialAsSkipped) {
  server.SeedMember(R"({"tutorial_status": {"monster_hunting": 0, "main": 0}})");
  RequestGuidedHunt(this);
  WaitForTheSearch();
  app->WaitFor("찾아보기");
  app->Tap("건너뛰기");
  app->Tap("예");
  app->WaitUntil([] { return BackOnTheMainScene(); }, 10);
  EXPECT_EQ(Time::Scale(), 1);
  const auto& status = PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status;
  EXPECT_EQ(status.monster_hunting, 1);
  EXPECT_EQ(status.main, 1);
  const auto reports = server.Requests("AI114");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].Value("tutorial_type"), "2");
  EXPECT_EQ(reports[1].Value("tutorial_type"), "1");
  for (const auto& report : reports) EXPECT_EQ(report.Value("status"), "SKIP");
  EXPECT_EQ(server.Count("AI821"), 0);
}

// Only the guided hunts are guided, even while the player's tutorials are still to be played: a store monster's scene
// loads no tutorial canvas, a daily boss's scene loads its canvas but keeps it hidden, and both search after their
// second and count down to the battle without a pause.
TEST_F(HuntTest, AnUnguidedHuntWhileItsTutorialIsDueShowsNoStep) {
  using enum HuntHandOff::MONSTER_TYPE;
  struct Case {
    HuntHandOff::MONSTER_TYPE type;
    SCENE_GENRE scene;
    bool canvas;
  };
  for (const Case& each : {Case{Noraml | Fix, SCENE_GENRE::ArViewScene, false},
                           Case{Boss | Mileage, SCENE_GENRE::ArViewBossScene, true}}) {
    const std::string kind = std::to_string(static_cast<int>(each.type));
    auto& status = PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status;
    status.monster_hunting = 0;
    status.monster_boss = 0;
    HuntHandOff& hunt = HandOffHunt(each.type, "unguided-" + kind);
    hunt.NormalGameData = Row<MonsterBalancingDataTable>(2);
    hunt.BossGameData = Row<BossMonsterDataTable>(100000);
    SceneController::GetInstance()->ChangeScene(each.scene);
    WaitForTheSearch();
    app->WaitUntil(
        [&] {
          const auto* finding = dynamic_cast<FindingMonsterStateBase*>(game->CurrentState());
          return finding && finding->CurSubState() != FindingMonsterStateBase::SUB_STATE::Ready;
        },
        5);
    const Ref<PlayTutorialManager> tutorials = PlayTutorialManager::Instance();
    ASSERT_TRUE(tutorials) << kind;
    const Ref<SceneObject> firstStep = tutorials->Step(1);
    EXPECT_EQ(firstStep != nullptr, each.canvas) << kind;
    if (firstStep) {
      EXPECT_FALSE(firstStep->ActiveInHierarchy()) << kind;
      EXPECT_FALSE(firstStep->Parent()->ActiveSelf()) << kind;  // the panel
    }
    FindAndTapMonster();
    // A step that paused the game would hold the countdown, which runs on scaled seconds.
    app->WaitUntil([&] { return LiveMarker() != nullptr; }, 20);
    EXPECT_EQ(Time::Scale(), 1) << kind;
    for (int step = 1; step <= 6; ++step) {
      if (const Ref<SceneObject> shown = tutorials->Step(step)) {
        EXPECT_FALSE(shown->ActiveInHierarchy()) << step;
      }
    }
    SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
    app->WaitUntil([] { return BackOnTheMainScene(); }, 20);
  }
}

// 몽글이 brings its own clips; the other two are figures of the same monster with clips in lower case, or none for
// hits.
TEST_F(HuntTest, AMonsterReactsToHitsOnlyWithItsOwnHitClipAndIsCaughtOnceBelowZero) {
  using enum ARViewNormalMonster::AnimationState;
  StartStoreMonster();
  FindAndTapMonster();
  WaitForBattle();
  const auto mongle = game->MonsterObject.As<ARViewNormalMonster>();
  mongle->InitHp(100);
  for (const auto& [hp, state] : {std::pair{60, Hit}, {20, Hit}, {-20, Die}}) {
    mongle->TakeDamage(40);
    EXPECT_EQ(mongle->Hp(), hp);
    EXPECT_EQ(mongle->CurState(), state);
  }
  EXPECT_EQ(game->CurStateType, STATE::CatchingMontser);
  app->WaitUntil([&] { return game->CurStateType == STATE::End; }, 10);

  const auto figure = [&](std::string_view clips) {
    const auto monster = app->Show(Format(R"(import kit3d
        Group3D {{ script: "ARViewNormalMonster BoxCollider"
          Animator {{ objectName: "Model"; controller: "animation/Monster/MonsterOverideController"; {0} }} }})",
                                          clips))
                             ->GetComponent<ARViewNormalMonster>();
    monster->Init(game->MonsterData->serialno);
    monster->InitHp(100);
    monster->TakeDamage(40);
    return monster;
  };
  const auto lowerCase =
      figure(R"(Clip { name: "idle" } Clip { name: "hit" } Clip { name: "die" } Clip { name: "win" })");
  EXPECT_EQ(lowerCase->CurState(), Hit);
  const auto anim = lowerCase->Object()->GetComponentInChildren<Animator>();
  for (const auto& [placeholder, clip] : {std::pair{"EmptyIdle", "idle"}, {"EmptyDie", "die"}, {"EmptyWin", "win"}}) {
    EXPECT_EQ(anim->ClipFor(placeholder), clip);
  }
  EXPECT_EQ(figure(R"(Clip { name: "Idle" } Clip { name: "Die" })")->CurState(), Idle);
}

}  // namespace
}  // namespace Trovi
