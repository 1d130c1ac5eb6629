#include "ar_hunt/effects/effect_manager.h"
#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/input.h"
#include "engine/world/camera.h"
#include "map/pins/map_boss_pin.h"
#include "map/pins/map_object_click_manager.h"
#include "map/pins/map_pin_pull_manager.h"
#include "map/tests/map_fixture.h"

namespace Trovi {
namespace {

class TapCounter final : public Component, public IMapObjectClickHandler {
 public:
  void OnClick() override {
    ++clicks;
    if (std::exchange(fails, false)) throw std::runtime_error("the click failed");
  }
  int clicks = 0;
  bool fails = false;
};

class TapTest : public MapFixture {
 protected:
  void SetUp() override {
    RegisterComponents<TapCounter>();
    MapFixture::SetUp();
    auto& param = MapBossPin::Param();
    param.Lng = map->Center().lng;
    param.Lat = map->Center().lat;
    const Ref<MapPinBase> pin = MapPinPullManager::Instance()->Get(MapPinBase::PIN_TYPE::BOSS_TYPE);
    pin->Init(param);
    counter = scene->AddComponent<TapCounter>();
    MapObjectClickManager::Instance()->Add(pin->Collider(), counter);
    app->WaitForIdle();  // a frame takes real time while tiles are on their way, and the taps count frames
    onPin = Camera::Main()->WorldToScreen(pin->Object()->Position()).XY() + Vector2(0, 30);
  }

  // Holds the finger down for that many frames, moving it by `step` in each, and lifts it.
  int Tap(Vector2 at, int frames, Vector2 step = {}) {
    const int before = counter->clicks;
    Input::PostPointer(Input::Button::Primary, at, true);
    app->Step();
    for (int frame = 1; frame < frames; ++frame) {
      at += step;
      Input::PostPointer(Input::Button::Primary, at, true);
      app->Step();
    }
    Input::PostPointer(Input::Button::Primary, at, false);
    app->Step();
    return counter->clicks - before;
  }

  Ref<TapCounter> counter;
  Vector2 onPin;
};

TEST_F(TapTest, AShortTapOnAPinClicksItOnlyWhileTheMapIsOnTop) {
  EXPECT_EQ(Tap(onPin, 2), 0);  // the scene's popups are all closed, and the map popup is not among them
  UIPopupManager::Instance()->Object()->Destroy();
  app->Step();

  EXPECT_EQ(Tap(onPin, 59), 1);
  EXPECT_EQ(Tap(onPin - Vector2(0, 26), 2), 0);  // beside the tip, where the pin is drawn only thinly
  EXPECT_EQ(Tap(onPin, 62), 0);
  EXPECT_EQ(Tap(onPin, 3, {10, -10}), 0);
  EXPECT_EQ(Tap(onPin, 6, {9, -10}), 1);

  const Ref<SceneObject> cover =
      app->Show("Canvas { Rectangle { anchors.fill: parent; property bool blocksPointer: true } }");
  EXPECT_EQ(Tap(onPin, 2), 0);
  cover->Destroy();
  app->Step();
  EXPECT_EQ(Tap(onPin, 2), 1);
}

// A touch that the system takes away, as when a call comes in, is no tap, however soon it ends; nor is one held while
// the app goes to the background.
TEST_F(TapTest, ACancelledOrPausedTouchDropsItsTap) {
  UIPopupManager::Instance()->Object()->Destroy();
  app->Step();
  Input::PostPointer(Input::Button::Primary, onPin, true);
  app->Step();
  Input::PostCancel();
  app->Step();
  EXPECT_EQ(counter->clicks, 0);
  EXPECT_TRUE(Input::Primary().cancelled);
  EXPECT_EQ(Tap(onPin, 2), 1);

  Input::PostPointer(Input::Button::Primary, onPin, true);
  app->Step();
  app->Pause(0.1);
  Input::PostPointer(Input::Button::Primary, onPin, false);
  app->Step();
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_EQ(Tap(onPin, 2), 1);
}

TEST_F(TapTest, ATouchOnTheBareMapRipples) {
  UIPopupManager::Instance()->Object()->Destroy();
  app->Step();
  const Vector2 ground = onPin - Vector2(0, 250);
  EXPECT_EQ(Tap(ground, 2), 0);
  const Ref<SceneObject> ripple = SceneObject::FindAnywhere("ClickEffect");
  ASSERT_TRUE(ripple && ripple->ActiveSelf());
  app->WaitUntil([&] { return !ripple->ActiveSelf(); });

  // A click that fails leaves no tap behind for the next lift on the bare map.
  app->ExpectFault("the click failed");
  counter->fails = true;
  EXPECT_EQ(Tap(onPin, 2), 1);
  EXPECT_EQ(Tap(ground, 2), 0);

  // The next ripple is the same one, back from the pool.
  EXPECT_EQ(Tap(ground, 2), 0);
  EXPECT_TRUE(ripple->ActiveSelf());
  EXPECT_EQ(EffectManager::Instance()->IdleCount(PathManager::EFFECT_PATH + "click_effect_01a"), 0);
}

}  // namespace
}  // namespace Trovi
