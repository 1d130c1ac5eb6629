/*
 * Plays the mascot menu by real screen taps: a tap on the mascot opens a group of three buttons,
 * and a tap elsewhere or a delayed toggle closes it. Opening runs over time, with the buttons
 * switched on one after another while their icons fade in, whereas closing resets everything at
 * once. The tests therefore read the same few helpers at chosen moments after a tap. The rest
 * covers what the buttons lead to and how the mascot is placed in front of the camera.
 */
#include <gmock/gmock.h>

#include "core/popup/notices.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "main/battery/battery_manager.h"
#include "main/older/pibbo/ui_main_pibbo_menu.h"
#include "support/app/app_test.h"
#include "support/near.h"

namespace Trovi {
namespace {

class PibboMenuTest : public AppTest {
 protected:
  void SetUp() override {
    menu = SceneObject::Instantiate("ui/prefab/older/UIMainPibboMenu")->GetComponent<UIMainPibboMenu>();
    app->Wait(1);  // the mascot has landed
  }

  Vector2 Mascot() const { return menu->Child<RectTransform>("PibboSpot")->ScreenRect().Center(); }
  void TapMascot() { app->TapAt(Mascot()); }
  // A fixed point that has to stay clear of the mascot and the buttons, or the tap would not count
  // as one elsewhere.
  void TapEmptySpace() { app->TapAt({40, 450}); }
  bool GroupShown() const { return menu->Child("MenuGroup")->ActiveSelf(); }
  // One sign per button in the order they come in, so "+--" means that only the first is showing.
  std::string ButtonsShown() const {
    std::string shown;
    for (const char* name : {"PlayBasketBall_Btn", "PlayFindingToken_Btn", "PlayArView_Btn"}) {
      shown += menu->Child(name)->ActiveSelf() ? '+' : '-';
    }
    return shown;
  }
  // Reads the icon of the button that comes in last.
  float IconAlpha() const { return menu->Child<Image>("PlayArView_Btn/Icon_Img")->GetColor().a; }
  bool MenuParameter() const {
    return menu->Child<Animator>("PibboMenuAnim")->GetBool(UIMainPibboMenu::kVisibleParameter);
  }

  Ref<UIMainPibboMenu> menu;
};

TEST_F(PibboMenuTest, ATapOnTheMascotOpensTheMenuWhoseButtonsComeInOneByOneAndFadeIn) {
  EXPECT_TRUE(menu->Child("PibboObj")->ActiveSelf());
  EXPECT_FALSE(GroupShown());
  TapMascot();
  ASSERT_TRUE(menu->IsMenuShown());
  EXPECT_TRUE(GroupShown());
  EXPECT_TRUE(MenuParameter());
  EXPECT_EQ(ButtonsShown(), "---");
  // Each wait ends at a frame: 0.12 s is eight of them.
  app->Wait(0.14);
  EXPECT_EQ(ButtonsShown(), "+--");
  // This icon is part way through its fade although its own button is still off: the fade starts
  // with the opening, not with the button.
  EXPECT_GT(IconAlpha(), 0.3f);
  EXPECT_LT(IconAlpha(), 0.9f);
  app->Wait(0.14);
  EXPECT_EQ(ButtonsShown(), "++-");
  app->Wait(0.14);
  EXPECT_EQ(ButtonsShown(), "+++");
  EXPECT_FLOAT_EQ(IconAlpha(), 1);
  // The animator changes state on a frame, so it needs one after the last wait.
  app->Step();
  EXPECT_EQ(menu->Child<Animator>("PibboMenuAnim")->CurrentState(), "MenuOpen");
}

TEST_F(PibboMenuTest, OnlyATapElsewhereClosesTheMenu) {
  TapEmptySpace();
  EXPECT_FALSE(menu->IsMenuShown());
  TapMascot();
  app->Wait(1);
  TapMascot();
  EXPECT_TRUE(menu->IsMenuShown());
  EXPECT_EQ(ButtonsShown(), "+++");
  TapEmptySpace();
  EXPECT_FALSE(menu->IsMenuShown());
  EXPECT_FALSE(GroupShown());
  EXPECT_EQ(ButtonsShown(), "---");
  // The icons go back to clear at once, so the next opening fades in from nothing.
  EXPECT_EQ(IconAlpha(), 0);
  EXPECT_FALSE(MenuParameter());
  // The parameter drops at the tap, but the animator needs time to play its way back to Idle.
  app->Wait(1);
  EXPECT_EQ(menu->Child<Animator>("PibboMenuAnim")->CurrentState(), "Idle");
}

TEST_F(PibboMenuTest, AMascotUnderAPopupTakesNoTap) {
  ShowNotice("쿠폰을 보관함에 담았습니다.");
  app->WaitForText("쿠폰을 보관함에 담았습니다.");
  TapMascot();
  EXPECT_FALSE(menu->IsMenuShown());
}

// A close while the buttons are still coming in stops them coming.
TEST_F(PibboMenuTest, AMenuClosedWhileOpeningStaysClosed) {
  TapMascot();
  // The first button is in by now and two are still due; the 0.5 s after the close would be enough
  // for both.
  app->Wait(0.15);
  TapEmptySpace();
  app->Wait(0.5);
  EXPECT_EQ(ButtonsShown(), "---");
  EXPECT_EQ(IconAlpha(), 0);
}

TEST_F(PibboMenuTest, AButtonTapLeavesTheMenuOpenAndStartsItsGame) {
  SignIn();
  BatteryManager::Instance()->ReqeustGetBatteryStatus();
  // Waits for a battery above zero before the game is started.
  app->WaitUntil([] { return BatteryManager::Instance()->Data().battery_quantity > 0; });
  // From here the helpers act on this new menu, made after signing in.
  menu = SceneObject::Instantiate("ui/prefab/older/UIMainPibboMenu")->GetComponent<UIMainPibboMenu>();
  app->Wait(1);
  TapMascot();
  app->Wait(1);
  app->Tap("PlayFindingToken_Btn");
  // The first airdrop that is open now.
  app->WaitFor("UIRandomTokenPopUp");
  EXPECT_EQ(app->TextOf("TokenName_Text"), "QRB");
  EXPECT_TRUE(menu->IsMenuShown());
}

TEST_F(PibboMenuTest, TheDelayedToggleClosesAnOpenMenuTwoSecondsLater) {
  TapMascot();
  menu->ExecStartHideToggleMenuCoroutine();
  // Checks 0.05 s before the delay ends and, after the next wait, 0.05 s past it.
  app->Wait(UIMainPibboMenu::kHideDelay - 0.05);
  EXPECT_TRUE(menu->IsMenuShown());
  app->Wait(0.1);
  EXPECT_FALSE(menu->IsMenuShown());
  EXPECT_FALSE(GroupShown());
}

TEST_F(PibboMenuTest, TheMascotFollowsAScreenPointAtItsOwnDepthAndFacesTheCamera) {
  const auto camera = Camera::Main();
  const auto mascot = menu->Child("PibboObj");
  const float depth = camera->WorldToScreen(mascot->Position()).z;
  // The z of 55 is ignored: the mascot keeps the depth measured above and takes only x and y.
  menu->UpdateOwnPos({120, 300, 55});
  const Vector3 seen = camera->WorldToScreen(mascot->Position());
  EXPECT_THAT(seen, IsNear(Vector3(120, 300, depth)));
  const auto model = menu->Child("PibboModel");
  const Vector3 towards = camera->Object()->Position() - model->Position();
  // Both vectors have length 1, so the product is the cosine of the angle between them; 0.999
  // allows under 3 degrees.
  EXPECT_GT(Dot(model->Forward(), towards / towards.Length()), 0.999f);

  menu->SetFollowing(false);
  // With following off the call changes nothing, so the mascot is still seen at the earlier point.
  menu->UpdateOwnPos({300, 600, 0});
  EXPECT_THAT(camera->WorldToScreen(mascot->Position()), IsNear(seen));
}

TEST_F(PibboMenuTest, TheHuntButtonOpensTheMapWhereHuntsStart) {
  SignIn();
  TapMascot();
  app->Wait(1);
  app->Tap("AR 헌팅");
  app->WaitFor("UIMapPopUp");
}

}  // namespace
}  // namespace Trovi
