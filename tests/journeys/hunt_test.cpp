#include "api/game_actions.h"
#include "engine/ui/raw_image.h"
#include "journeys/hunt_steps.h"
#include "map/pins/monster_pins.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using enum MapPinBase::PIN_TYPE;

// From the home page to the map, to a monster's pin, through its hunt, and back to the map.
class Hunt : public AppTest {
 protected:
  // Turns the phone onto the monster, taps it, and waits out the notice and the countdown.
  void Find() {
    HuntSteps::TurnAndTap(*app, onMap.game);
    HuntSteps::WaitOutTheCountdown(*app);
  }
  void Fight(float left) { HuntSteps::Fight(*app, onMap.game, left); }

  HuntSteps::OnTheMap onMap{*app, phone};
};

TEST_F(Hunt, ASummonedMonsterIsCaughtByTappingItsRingsAndLeavesTheMap) {
  StartAtHome();
  onMap.OpenFromHome();
  const int64_t points = server.Member()["points"].AsInt64();
  const auto pin = onMap.WalkToNearest(BELT_MONSTER_TYPE);
  ASSERT_TRUE(pin);
  const int64_t quarry = pin.As<MapHuntPin>()->Idx();
  onMap.StartHunt(pin);
  Find();
  // 0.45 s left is in the perfect window of every monster's ring.
  Fight(0.45f);
  EXPECT_TRUE(onMap.game->IsMissionSuccess);
  onMap.BackOnTheMap();

  const SeenRequest result = server.LastRequest("AI821");
  EXPECT_EQ(result.entry["deciphered"]["result"]["game_status"].AsInt(), 2);
  EXPECT_GT(server.Member()["points"].AsInt64(), points);
  // The caught monster's pin does not come back.
  for (const auto& left : onMap.Pins(BELT_MONSTER_TYPE)) EXPECT_NE(left.As<MapHuntPin>()->Idx(), quarry);
}

TEST_F(Hunt, AStoreMonsterWonGivesTheStoresCouponInPlaceOfTheBounty) {
  StartAtHome();
  onMap.OpenFromHome();
  const int64_t points = server.Member()["points"].AsInt64();
  onMap.StartHunt(onMap.WalkToNearest(MONSTER_TYPE));
  Find();
  Fight(0.45f);
  ASSERT_TRUE(onMap.game->IsMissionSuccess);
  app->WaitFor("SuccessExit_Btn", 20);
  const Ref<SceneObject> win = app->Find("Win_Panel");
  EXPECT_TRUE(Util::GetChildObject(win, "CouponReward_Panel")->ActiveInHierarchy());
  EXPECT_FALSE(Util::GetChildObject(win, "LpReward_Panel")->ActiveInHierarchy());
  // The store's picture of its coupon.
  EXPECT_TRUE(Util::GetChildObject(win, "CouponReward_Panel")->GetComponentInChildren<RawImage>()->GetTexture());
  onMap.BackOnTheMap();

  const Json coupons = server.Member()["coupons"];
  ASSERT_FALSE(coupons.Items().empty());
  EXPECT_EQ(coupons.Items().back()["title"].AsString(), "아메리카노 1잔");
  EXPECT_EQ(server.Member()["points"].AsInt64(), points);
  // The player's own list was fetched again and holds it.
  const auto& mine = SharedGame().MyInventoryCouponList;
  EXPECT_TRUE(
      std::ranges::any_of(mine, [](const API::CouponData& coupon) { return coupon.title == "아메리카노 1잔"; }));
}

TEST_F(Hunt, AStoreMonsterLostOnTimeGivesNothingAndOneLeftByTheExitButtonSendsNoResult) {
  StartAtHome();
  onMap.OpenFromHome();
  onMap.StartHunt(onMap.WalkToNearest(MONSTER_TYPE));
  Find();
  // Pressed too early, every tap misses.
  Fight(5);
  EXPECT_FALSE(onMap.game->IsMissionSuccess);
  onMap.BackOnTheMap();
  EXPECT_EQ(server.LastRequest("AI821").entry["deciphered"]["result"]["game_status"].AsInt(), 0);
  EXPECT_TRUE(server.Member()["coupons"].Items().empty() ||
              server.Member()["coupons"].Items().back()["title"].AsString() != "아메리카노 1잔");

  const int sent = server.Count("AI821");
  onMap.StartHunt(onMap.WalkToNearest(BELT_MONSTER_TYPE));
  Find();
  onMap.game->OnClickGameExitBtn();
  app->WaitForText("게임을 중단하시겠습니까?");
  app->Wait(0.6);
  app->Shot("hunt-exit");
  app->Tap("예");
  onMap.BackOnTheMap(false);
  EXPECT_EQ(server.Count("AI821"), sent);
}

}  // namespace
}  // namespace Trovi
