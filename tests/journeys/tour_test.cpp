#include <gtest/gtest.h>

#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/scene/gallery.h"
#include "engine/ui/text.h"
#include "journeys/hunt_steps.h"
#include "map/popup/normal_state.h"
#include "support/app/app_rig.h"
#include "support/driver.h"

namespace engine {
namespace {

void Open(Driver& driver, std::string_view name) {
  SceneObject::Root().DestroyChildren();
  driver.Step();
  for (const GalleryEntry& entry : GalleryEntries()) {
    if (entry.name == name) entry.open();
  }
  driver.Wait(1);
}

TEST(Tour, KitPages) {
  Driver driver;
  for (const GalleryEntry& entry : GalleryEntries()) {
    if (!entry.name.starts_with("kit/")) continue;
    Open(driver, entry.name);
    EXPECT_FALSE(driver.VisibleTexts().empty()) << entry.name;
    driver.Shot(Replace(entry.name, "/", "-"));
  }
}

TEST(Tour, LongList) {
  Driver driver;
  Open(driver, "kit/long_list");
  EXPECT_TRUE(driver.Sees("산책하는 도토리"));

  driver.Drag("Ranking", {0, 300}, 4);
  driver.Wait(3);
  EXPECT_FALSE(driver.Sees("산책하는 도토리"));
  driver.Shot("list-flicked");

  driver.Tap("내 순위 보기");
  driver.WaitFor("73,419");
  driver.Wait(0.5);
  driver.Shot("list-my-rank");

  driver.Press(Key::End);
  driver.WaitFor("100,000");
  driver.Wait(0.5);
  driver.Shot("list-end");
}

// The first screen after the login, at the shapes of the phones most people hold, and each of its tabs.
TEST(Tour, Home) {
  for (const auto& [name, size] : {std::pair{"home-9x16", Vector2{450, 800}}, {"home-9x21", Vector2{450, 1050}}}) {
    Trovi::AppRig rig({.screenSize = size});
    rig.StartAtHome();
    rig.app->WaitForText("큐알비");
    rig.app->Wait(1);
    rig.app->Shot(name);
    rig.app->Tap("영상");
    rig.app->WaitForText("퇴근길에 만난 남산 노을 #노을");
    rig.app->Wait(1);
    rig.app->Shot(std::string(name) + "-videos");
  }
  Trovi::AppRig rig;
  Driver& app = *rig.app;
  rig.StartAtHome();
  app.WaitForText("큐알비");
  app.Wait(1);
  app.Shot("home");
  app.ScrollTo("Reward", "설정");
  app.Wait(0.5);
  app.Shot("home-shortcuts");

  app.Tap("전자지갑");
  app.Tap("전자지갑 만들기");
  app.Tap("확인");
  app.WaitFor("큐알비");
  app.Wait(1);
  app.Shot("home-wallet");

  app.Tap("영상");
  app.WaitForText("퇴근길에 만난 남산 노을 #노을");
  app.Wait(1);
  app.Shot("home-videos");
}

}  // namespace
}  // namespace engine

namespace Trovi {
namespace {

TEST(Tour, Map) {
  AppRig rig;
  rig.StartAtHome();
  auto& app = *rig.app;
  app.ScrollTo("Reward", "포인트 획득(지도)");
  app.Tap("포인트 획득(지도)");
  app.WaitFor("Controls");
  app.WaitForIdle();
  const auto map = FindOpenPopup<UIMapPopUp>();
  app.WaitUntil([&] { return map->GetNormalState().Queue().empty(); });
  app.Wait(1);
  app.Shot("map");
  app.Tap("EventDrop_Btn");
  app.Wait(1);
  app.Shot("map-drawer");
  app.Tap("자세히 보기");
  app.Wait(1);
  app.Shot("map-event");
  app.Tap("Map_Btn");
  app.Wait(1);
  app.Shot("map-one-event");
  app.Tap("Regen_Btn");
  app.Wait(1);
  app.Shot("map-respawn");
}

// A first hunter's guided hunt, then a daily monster: the search, the battle, the result and the reopened map.
TEST(Tour, Hunt) {
  AppRig rig;
  rig.server.SeedMember(R"({"tutorial_status": {"monster_hunting": 0}, "mileage": 35})");
  rig.StartAtHome();
  auto& app = *rig.app;
  const int batteries = rig.server.Member()["batteries"].AsInt();
  // What a first hunter's tap on a monster pin does.
  PlayTutorialManager::Instance()->RequestTutorialMonster();
  Ref<ARViewGameManager> game = HuntSteps::WaitForTheSearch(app);
  EXPECT_GT(HuntSteps::GuidedHunt(app, game), 0);
  app.WaitFor("SuccessExit_Btn", 20);
  app.Shot("hunt-tutorial-result");
  app.Tap("SuccessExit_Btn");
  app.WaitFor("FixMonster_Btn", 20);
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("hunt-map-reopened");

  app.Tap("FixMonster_Btn");
  app.WaitFor("UIMileagePopUp");
  app.Wait(1);
  app.Shot("hunt-daily-monsters");
  app.Tap(Util::GetChildObject(app.Find("LV_2"), "Start_Btn"));
  app.Tap("예");
  game = HuntSteps::WaitForTheSearch(app);
  app.Wait(1);
  app.Shot("hunt-search");
  HuntSteps::TurnAndTap(app, game);
  app.Wait(4);
  app.Shot("hunt-notice");
  app.Wait(6.5);
  app.Shot("hunt-battle");
  HuntSteps::Fight(app, game, 0.45f);
  app.WaitFor("SuccessExit_Btn", 20);
  app.Wait(0.5);
  app.Shot("hunt-result");
  app.Tap("SuccessExit_Btn");
  app.WaitFor("FixMonster_Btn", 20);
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("hunt-back-on-the-map");
  EXPECT_EQ(rig.server.Member()["batteries"].AsInt(), batteries);
  // The header shows what the server holds.
  const std::string shown = app.Find("FPCount_Text")->GetComponent<Text>()->Value();
  EXPECT_EQ(shown, Format("{0:#,###}", rig.server.Member()["points"].AsInt64()));
}

}  // namespace
}  // namespace Trovi
