/*
 * Plays the reward box and the promotion code from the home screen, then compares the app's state
 * with the server's request log and member record. The box test declines the advert first and
 * watches it second, so request counts of zero and then one show which path claimed the box.
 */
#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class Boxes : public AppTest {
 protected:
  void SetUp() override { StartAtHome(); }

  void OfferTheBox() {
    app->ScrollTo("Reward", "RandomBox_Btn");
    app->Tap("RandomBox_Btn");
    app->WaitForText("광고시청");
    app->Tap("광고 보기");
  }
};

// Skipped, the advert grants nothing; watched, it opens the day's box, whose prize the member then holds, and the
// next box waits for the cool-down.
TEST_F(Boxes, TheDaysBoxFollowsAWatchedAdvertOnly) {
  OfferTheBox();
  app->WaitFor("RewardedSheet");
  app->Tap("건너뛰기");
  // Gives a wrongly sent claim two seconds to reach the log before it is counted.
  app->Wait(2);
  EXPECT_EQ(server.Count("AI728"), 0);

  OfferTheBox();
  app->WaitFor("RewardedSheet");
  app->Wait(5.5);
  app->Tap("RewardedSheet/Close_Btn");
  app->WaitFor("UIRandomBoxOpenPopUp/Result_Img");
  app->Wait(2.1);
  // Read before the result is tapped, so the app's balance must already match the server's while
  // the prize is on show.
  const Json member = server.Member();
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), member["points"].AsUInt64());
  app->Tap("UIRandomBoxOpenPopUp/Result_Img");
  app->WaitUntilGone("UIRandomBoxOpenPopUp");
  app->WaitForIdle();

  app->Tap("RandomBox_Btn");
  app->WaitForText("다음 기회까지");
  EXPECT_EQ(server.Count("AI728"), 1);
}

TEST_F(Boxes, APromotionCodeFromTheHomeShortcutsReachesTheWireEscapedOnce) {
  app->ScrollTo("Reward", "QRB상품권");
  app->Tap("QRB상품권");
  app->Type("Code_InputField", "TP&GIFT=1000");
  app->Tap("TP 충전하기");
  Confirm("1,000TP가 \n 충전되었습니다.");
  // A bare & or = would break up the form field; escaping twice would turn %26 into %2526.
  EXPECT_THAT(server.LastRequest("AI609").body, testing::HasSubstr("code=TP%26GIFT%3D1000"));
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), server.Member()["points"].AsUInt64());
}

}  // namespace
}  // namespace Trovi
