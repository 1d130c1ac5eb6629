#include <gmock/gmock.h>

#include "api/game_actions.h"
#include "engine/base/format.h"
#include "main/badges/home_buttons.h"
#include "main/badges/red_dot_manager.h"
#include "main/battery/battery_manager.h"
#include "main/events/event_banner_manager.h"
#include "main/events/event_status_check_manager.h"
#include "main/missions/ui_mission_popup.h"
#include "shop/random_box/random_box_manager.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class RedDotsTest : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    // The banner list is emptied before the banner manager exists, so nothing fetched during
    // set-up can light the Event dot.
    server.PatchState(R"({"content": {"banners": []}})");
    banners = SceneObject::Create("EventBannerManager")->AddComponent<EventBannerManager>();
    dots = SceneObject::Create("RedDotManager")->AddComponent<RedDotManager>();
    dots->ChangeReddotStateCallback.Add(this, [&] { ++notices; });
    app->WaitForIdle();
    // Reset only once the app is idle, so announcements caused by set-up itself are not counted in
    // the tests.
    notices = 0;
  }

  void EventRules(int basketball, int boss) {
    // Doubled braces come out of Format as single ones, so only {0} and {1} are filled:
    // EventRules(0, 1) sends basketball_status 0 and boss_monster_event_status 1.
    server.PatchState(
        Format(R"({{"content": {{"rules": {{"basketball_status": {0}, "boss_monster_event_status": {1}}}}}}})",
               basketball, boss));
    // Patching the server does not reach the app by itself; the status has to be requested and its
    // reply awaited before a dot is read.
    EventStatusCheckManager::Instance()->RequestStatus();
    app->WaitForIdle();
  }

  Ref<EventBannerManager> banners;
  Ref<RedDotManager> dots;
  int notices = 0;
};

TEST_F(RedDotsTest, TheBatteryDotFollowsTheCount) {
  BatteryManager::Instance()->SetBatteryCount(1);
  EXPECT_TRUE(dots->IsActive(ReddotType::AroundEvent));
  BatteryManager::Instance()->SetBatteryCount(0);
  EXPECT_FALSE(dots->IsActive(ReddotType::AroundEvent));
  // One announcement for lighting and one for going out.
  EXPECT_EQ(notices, 2);
}

// The batteries earned while the app was away arrive without a count message; the dot still follows them.
TEST_F(RedDotsTest, TheBatteryDotLightsForBatteriesEarnedInTheBackground) {
  constexpr int kCycle = 240;
  server.PatchState(Format(R"({{"content": {{"rules": {{"battery_charging_time": {0}}}}}}})", kCycle));
  BatteryManager::Instance()->ReqeustGetBatteryStatus();
  app->WaitForIdle();
  // Zeroed after the status reply has arrived, so that a count in the reply cannot undo it.
  BatteryManager::Instance()->SetBatteryCount(0);
  // 245 seconds away hold one full cycle of 240, so exactly one battery is earned; a second would
  // need 480.
  app->Pause(kCycle + 5);
  ASSERT_EQ(BatteryManager::Instance()->Data().battery_quantity, 1u);
  app->WaitUntil([&] { return dots->IsActive(ReddotType::AroundEvent); });
}

TEST_F(RedDotsTest, TheEventDotsFollowTheEventStatus) {
  EXPECT_FALSE(dots->IsActive(ReddotType::Boss));
  EventRules(0, 1);
  EXPECT_FALSE(dots->IsActive(ReddotType::Basketball));
  EXPECT_TRUE(dots->IsActive(ReddotType::Boss));
  // Both values are swapped in one reply, which shows that each dot follows its own field.
  EventRules(1, 0);
  EXPECT_TRUE(dots->IsActive(ReddotType::Basketball));
  EXPECT_FALSE(dots->IsActive(ReddotType::Boss));
}

TEST_F(RedDotsTest, NoBannersLeaveTheEventDotOffAndSayNothing) {
  banners->DownLoadBanner();
  app->WaitForIdle();
  EXPECT_FALSE(dots->IsActive(ReddotType::Event));
  EXPECT_EQ(notices, 0);
}

TEST_F(RedDotsTest, DownloadedBannersLightTheEventDotAndSayNothing) {
  // {0} is the test server's own address, so the banner's picture is fetched from there too.
  server.PatchState(Format(R"({{"content": {{"banners": [{{"title": "보스", "banner_image_url_v2":
      "{0}/pictures/banner/boss.png", "content_url": "{0}/pages/boss-rewards", "deep_link": "",
      "tag": {{"id": 1, "name": "보스"}}}}]}}}})",
                           server.Url()));
  banners->DownLoadBanner();
  app->WaitUntil([&] { return dots->IsActive(ReddotType::Event); });
  EXPECT_EQ(notices, 0);
}

TEST_F(RedDotsTest, TheRandomBoxDotLightsOnceTheBoxCanBeOpened) {
  server.Reply("AI727", R"({"result": "ok", "result_text": "", "randomboxes": [{"id": 7, "name": "행운의 랜덤 박스",
      "cooltime": 3600, "start_time": "2020-01-01 00:00:00", "end_time": "2099-12-31 23:59:59", "remain_time": 60}]})");
  RandomBoxManager::Instance()->RequestGetRandomBoxes();
  app->WaitForIdle();
  EXPECT_FALSE(dots->IsActive(ReddotType::RandomBox));
  // The reply leaves 60 seconds, so 61 takes the box just past its wait; the test sends no second
  // request, and the dot has to light from the passing time.
  app->Skip(61);
  EXPECT_TRUE(dots->IsActive(ReddotType::RandomBox));
}

TEST_F(RedDotsTest, TheMissionListLightsTheDotButNeverPutsItOut) {
  // Each call replaces the whole reply and asks for the list again, with status as the only
  // difference between calls.
  const auto list = [&](int status) {
    server.Reply("AI315", Format(R"({{"result": "ok", "result_text": "", "mission_data": [{{"id": 1, "title": "미션",
        "subtitle": "", "method_contents": "", "reward_contents": "", "period": "", "reward_text": "", "curr_count": 0,
        "dest_count": 1, "status": {0}, "scene_type": 0}}]}})",
                                 status));
    dots->RequsetMissionList();
    app->WaitForIdle();
  };
  list(1);
  EXPECT_FALSE(dots->IsActive(ReddotType::Mission));
  EXPECT_EQ(notices, 0);
  list(2);
  EXPECT_TRUE(dots->IsActive(ReddotType::Mission));
  EXPECT_EQ(notices, 1);
  // Going back to status 1 would put out a dot that simply mirrored the list; this one stays lit.
  list(1);
  EXPECT_TRUE(dots->IsActive(ReddotType::Mission));
  // Three replies with the same mission still leave one entry, so lists do not pile up.
  EXPECT_EQ(UIMissionPopUp::MissionList().size(), 1u);
}

TEST_F(RedDotsTest, ATypeWithoutADotIsIgnored) {
  const auto badge = SceneObject::Create("Badge");
  dots->UpdateReddotState(ReddotType::Max, ReddotState::Active);
  dots->UpdateReddotObj(ReddotType::Max, badge);
  EXPECT_TRUE(badge->ActiveInHierarchy());
  // The badge would be shown for a lit type as well, so the missing announcement is what tells
  // that Max was ignored.
  EXPECT_EQ(notices, 0);
  dots->UpdateReddotState(ReddotType::Shop, ReddotState::Active);
  dots->UpdateReddotObj(ReddotType::Shop, badge);
  EXPECT_TRUE(badge->ActiveInHierarchy());
  // Shop, in contrast, is a type with a dot: its state decides whether the object passed to
  // UpdateReddotObj is shown.
  dots->UpdateReddotState(ReddotType::Shop, ReddotState::Inactive);
  dots->UpdateReddotObj(ReddotType::Shop, badge);
  EXPECT_FALSE(badge->ActiveInHierarchy());
}

TEST_F(RedDotsTest, TheBasketballButtonPassesTheGateBeforeTheRanking) {
  OpenBasketball();
  Confirm("현재 이벤트 관련 상태를 점검 중입니다.");
  // While the event is not known to be on, the button ends in the notice and the ranking request
  // is never sent.
  EXPECT_EQ(server.Count("AI314"), 0);
  EventRules(1, 0);
  OpenBasketball();
  app->WaitForText("AR 농구 대회");
  EXPECT_EQ(server.Count("AI314"), 1);
}

TEST_F(RedDotsTest, FindingTokensWithTooFewBatteriesOffersMore) {
  // Two batteries are too few to start, so the purchase offer must come up in place of the AI319
  // request.
  BatteryManager::Instance()->SetBatteryCount(2);
  StartMiningToken("");
  app->WaitForText("배터리 5개를 구매하시겠습니까?");
  EXPECT_EQ(server.Count("AI319"), 0);
}

}  // namespace
}  // namespace Trovi
