/*
 * Checks the random box manager and two ways into a box, the home offer and the main scene's game
 * popup, against scripted server replies. Box plants a reply with a chosen wait and end of window,
 * requests it and waits until it has arrived; Ask then reads the verdict together with the notice
 * a player would see. Combining the two covers the event window, the cool-down and how often the
 * change callback fires.
 */
#include <gmock/gmock.h>

#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "main/bar_scene/ui_main_scene_game_popup.h"
#include "shop/random_box/random_box_manager.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

// Ask's results are compared as whole strings, so even the space before the line break counts.
constexpr char kNotReady[] = "아직 랜덤 박스 준비가 안되었습니다. \n잠시 후 에 이용해 주세요.";
constexpr char kNotOpen[] = "랜덤 박스 이벤트가 오픈 되지 않았습니다.";

class RandomBoxTest : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    boxes->UpdateRandomboxStateCallback.Add(this, [&] { ++changes; });
  }

  void Box(int remainTime, const char* end = "2099-12-31 23:59:59") {
    // Format turns each doubled brace into a literal one; {0} takes the end of the window and {1}
    // the seconds left.
    server.Reply("AI727",
                 Format(R"({{"result": "ok", "result_text": "", "randomboxes": [{{"id": 7, "name": "행운의 랜덤 박스",
                                     "cooltime": 3600, "start_time": "2020-01-01 00:00:00", "end_time": "{0}",
                                     "remain_time": {1}}}]}})",
                        end, remainTime));
    boxes->RequestGetRandomBoxes();
    app->WaitForIdle();
  }

  // What IsRandomBox(true) answers, and the notice that it shows.
  std::pair<bool, std::string> Ask() {
    // The verdict is read before the step, so it belongs to the frame already run; the step then
    // lets the notice appear.
    const bool ready = boxes->IsRandomBox(true);
    app->Step();
    std::string notice = app->Sees("UINoticePopUp") ? app->TextOf("UINoticePopUp/Message_Text") : "";
    // Dismissed here, so that the next Ask cannot read this notice again.
    if (!notice.empty()) app->Tap("UINoticePopUp/Yes_Btn");
    return {ready, notice};
  }

  Ref<RandomBoxManager> boxes = RandomBoxManager::Instance();
  int changes = 0;
};

using Verdict = std::pair<bool, std::string>;

TEST_F(RandomBoxTest, BeforeAnyReplyOrWithAnEmptyOneThereIsNoBox) {
  EXPECT_FALSE(boxes->IsRandomBox(false));
  EXPECT_EQ(Ask(), (Verdict{false, kNotReady}));
  server.Reply("AI727", R"({"result": "ok", "result_text": "", "randomboxes": []})");
  boxes->RequestGetRandomBoxes();
  app->WaitForIdle();
  EXPECT_EQ(Ask(), (Verdict{false, kNotReady}));
  EXPECT_EQ(boxes->ID(), 0u);
}

TEST_F(RandomBoxTest, TheCoolDownCountsDownAndAnnouncesItsStartAndEnd) {
  // 125 seconds less the 5 whole ones in 5.5 leave 120, shown as 02:00; 61 more leave 59, and the
  // last 60 pass the end. The callback fires once at the start and once at the end.
  Box(125);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(boxes->ID(), 7u);
  app->Wait(5.5);
  EXPECT_EQ(Ask(), (Verdict{false, "다음 기회까지 02분 00초남았습니다"}));
  app->Skip(61);
  EXPECT_EQ(Ask(), (Verdict{false, "다음 기회까지 00분 59초남았습니다"}));
  EXPECT_FALSE(boxes->IsRandomBox(false));
  app->Skip(60);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Ask(), (Verdict{true, ""}));
}

// One frame of three seconds carries the count a second past its end before it turns ready.
TEST_F(RandomBoxTest, ALongLastFrameShowsNoNegativeWait) {
  Box(2);
  Time::SetScale(3 * 60);
  app->Step();
  EXPECT_EQ(Ask(), (Verdict{false, "다음 기회까지 00분 00초남았습니다"}));
  Time::SetScale(1);
}

TEST_F(RandomBoxTest, ABoxWithNoCoolDownIsReadyAtOnceAndSilently) {
  Box(0);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(boxes->IsRandomBox(false));
}

// Both boxes have no wait left, so only the window can refuse them. An end that is no date counts
// as not open.
TEST_F(RandomBoxTest, TheEventWindowComesBeforeTheCoolDown) {
  Box(0, "2020-06-30 23:59:59");
  EXPECT_EQ(Ask(), (Verdict{false, kNotOpen}));
  Box(0, "not a date");
  EXPECT_EQ(Ask(), (Verdict{false, kNotOpen}));
}

TEST_F(RandomBoxTest, AskingAgainForgetsTheBoxUntilTheReply) {
  Box(0);
  // The delay keeps the reply away long enough to see that the request itself clears the old box.
  server.Delay("AI727", 300);
  boxes->RequestGetRandomBoxes();
  EXPECT_FALSE(boxes->IsRandomBox(false));
  app->WaitForIdle();
  EXPECT_TRUE(boxes->IsRandomBox(false));
}

TEST_F(RandomBoxTest, TheHomeOfferLeadsToTheBoxOnlyWhenItIsReady) {
  boxes->OfferRandomBox();
  Confirm(kNotReady);
  Box(0);
  boxes->OfferRandomBox();
  app->WaitForText("상품권을 획득할 수 있는 기회!");
  server.Delay("AI728", 500);  // the sandbox has no box 7, and its refusal closes the box
  app->Tap("광고 보기");
  app->WaitFor("UIRandomBoxOpenPopUp");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI728").Value("id"), "7");
}

// The main scene's game popup opens the box itself, with no advert before it, and only a ready one.
TEST_F(RandomBoxTest, TheGamePopupOpensOnlyAReadyBoxAndWithoutAnAdvert) {
  ShowPopup<UIMainSceneGamePopUp>();
  app->Step();
  app->Tap("UIMainSceneGamePopUp/RandomBox_Btn");
  Confirm(kNotReady);
  EXPECT_FALSE(app->Sees("UIRandomBoxOpenPopUp"));

  Box(0);
  server.Delay("AI728", 500);  // the sandbox has no box 7, and its refusal closes the box
  app->Tap("UIMainSceneGamePopUp/RandomBox_Btn");
  app->WaitFor("UIRandomBoxOpenPopUp");
  EXPECT_FALSE(app->Sees("UIADNoticePopUp"));
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI728").Value("id"), "7");
}

}  // namespace
}  // namespace Trovi
