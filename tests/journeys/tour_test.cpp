#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/scene/gallery.h"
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

}  // namespace
}  // namespace engine
