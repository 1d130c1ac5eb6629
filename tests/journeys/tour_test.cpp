#include <gtest/gtest.h>

#include "core/popup/ui_popup_manager.h"
#include "engine/base/text.h"
#include "engine/scene/gallery.h"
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

}  // namespace
}  // namespace Trovi
