/*
 * Tests the back key and the popup stack: how entries are pushed, popped and kept on failure, how
 * a canvas is raised, and what the key does in different scenes. The fixture defines and enters
 * scenes and marks tutorials as done, and small fakes count calls or remember whether the home
 * page is showing. The key tests press Back and then look at the visible texts, so they check what
 * a player would see.
 */
#include "core/player/player_info.h"
#include "core/popup/back_key_policy.h"
#include "core/popup/notices.h"
#include "core/popup/popup_list_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "core/tests/frame_test.h"
#include "engine/base/per_run.h"
#include "engine/ui/canvas.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Entries made from one panel compare equal, which is how PopList and the matchers find them. The
// call is counted before the throw, so a failing Close counts too.
struct Panel : Tracked {
  bool Close() {
    ++calls;
    if (fails) throw std::runtime_error("stuck");
    return true;
  }
  CloseCallback Entry() { return {this, &Panel::Close}; }

  int calls = 0;
  bool fails = false;
};

struct MainPages : HomePageReturn {
  // True only when there was somewhere to go back from: the first call sets atHome and gives true,
  // the next gives false, and the key then moves on to the quit question.
  bool ReturnToHomePage() override { return !std::exchange(atHome, true); }
  bool atHome = false;
};

struct CountedExitAdvert : ExitAdvert {
  void ShowThenQuit() override { ++shown; }
  int shown = 0;
};

class BackKeyTest : public FrameTest {
 protected:
  void Visit(const std::string& scene) {
    DefineScene(scene);
    Enter(scene);
  }
  void FinishTutorial(TUTORIAL_SCENE tutorial) { PlayerInfo::GetInstnace()->TutorialStartDic[tutorial] = 1; }

  Ref<PopupListManager> stack = PopupListManager::GetInstance();
};

TEST_F(BackKeyTest, PopListActsOnTheMatchingEntry) {
  Panel lower, upper;
  // Lower is pushed twice, yet a single PopList closes it once and leaves only upper, so the
  // second attempt finds nothing.
  for (Panel* panel : {&lower, &upper, &lower}) stack->PushList(panel->Entry());
  EXPECT_TRUE(stack->PopList(lower.Entry()));
  EXPECT_FALSE(stack->PopList(lower.Entry()));
  EXPECT_EQ(lower.calls, 1);
  EXPECT_THAT(stack->a_popupList(), ElementsAre(upper.Entry()));
  // With these flags the entry leaves the list without its Close being called, so the count stays
  // at 0.
  EXPECT_TRUE(stack->PopList(upper.Entry(), false, true));
  EXPECT_EQ(upper.calls, 0);
  EXPECT_THAT(stack->a_popupList(), IsEmpty());
}

TEST_F(BackKeyTest, AnEntryThatThrowsKeepsItsPlace) {
  driver.ExpectFault("PopupListManager>PopList exception :stuck");
  Panel lower, upper;
  lower.fails = true;
  stack->PushList(lower.Entry());
  stack->PushList(upper.Entry());
  // The pop falls due after 1 second, and the wait of 1.1 goes just past it. The failing entry
  // must then still be below upper, not moved to the top.
  stack->DelayPopList(lower.Entry(), 1);
  driver.Wait(1.1);
  EXPECT_THAT(stack->a_popupList(), ElementsAre(lower.Entry(), upper.Entry()));
}

// The canvas goes one above the highest active canvas under the popups, itself included; a hidden one, as a kept popup,
// does not count, and a scene without popups leaves the canvas as it is.
TEST_F(BackKeyTest, ACanvasIsRaisedAboveTheActiveCanvasesUnderThePopups) {
  driver.Template("Group {}", "scenes/NoPopups");
  Enter("NoPopups");
  const auto alone = driver.Show("Canvas { sortingOrder: 5 }")->GetComponent<Canvas>();
  stack->UpdateHighestDepth(alone);
  EXPECT_EQ(alone->SortingOrder(), 5);

  Visit("PopupScene");
  const auto popups = UIPopupManager::Instance()->Object();
  driver.Show("Canvas { sortingOrder: 400 }")->SetParent(popups);
  const auto kept = driver.Show("Canvas { sortingOrder: 900 }");
  kept->SetParent(popups);
  kept->SetActive(false);
  const auto raised = driver.Show("Canvas { sortingOrder: 5 }")->GetComponent<Canvas>();
  stack->UpdateHighestDepth(raised);
  // One above the active 400; the hidden 900 would have given 901.
  EXPECT_EQ(raised->SortingOrder(), 401);
  raised->Object()->SetParent(popups);
  stack->UpdateHighestDepth(raised);
  // The canvas is now under the popups itself, so its own 401 is the highest and it goes to 402.
  EXPECT_EQ(raised->SortingOrder(), 402);
}

TEST_F(BackKeyTest, TheMainSceneGoesHomeAndThenAsksToQuit) {
  const auto pages = std::make_shared<MainPages>();
  Provide<HomePageReturn>(pages);
  const auto advert = std::make_shared<CountedExitAdvert>();
  Provide<ExitAdvert>(advert);
  Visit("MainScene");
  ShowNotice("열림");
  driver.Back();
  EXPECT_TRUE(driver.Sees("열림")) << "the key is dead until the tutorial is done";

  FinishTutorial(TUTORIAL_SCENE::MainScene);
  // Three presses take three steps: this one only closes the notice, so the pages have not moved;
  // the second goes home without a prompt; the third finds nothing left to go back to and asks.
  driver.Back();
  EXPECT_FALSE(pages->atHome);
  driver.Back();
  EXPECT_TRUE(pages->atHome);
  EXPECT_THAT(driver.VisibleTexts(), IsEmpty());
  driver.Back();
  EXPECT_TRUE(driver.Sees("정말로 종료하시겠습니까 ?"));
  driver.Tap("예");
  EXPECT_EQ(advert->shown, 1);
}

// The bar-based scene has pages of its own, yet it is not the main scene: it asks at once.
TEST_F(BackKeyTest, OnlyTheMainSceneGoesHomeBeforeAsking) {
  const auto pages = std::make_shared<MainPages>();
  Provide<HomePageReturn>(pages);
  Visit("BarMainScene");
  driver.Back();
  EXPECT_TRUE(driver.Sees("이전 씬 으로 돌아가시겠습니까 ?"));
  EXPECT_FALSE(pages->atHome);
}

TEST_F(BackKeyTest, AHuntIgnoresTheKeyAndOtherScenesOfferTheWayBack) {
  // Done first, so that a key without effect is due to the hunt and not to an unfinished tutorial.
  FinishTutorial(TUTORIAL_SCENE::MonsterHunting);
  Visit("ArViewScene");
  driver.Back();
  EXPECT_THAT(driver.VisibleTexts(), IsEmpty());
  ShowNotice("닫힙니다");
  driver.Back();
  EXPECT_THAT(driver.VisibleTexts(), IsEmpty()) << "a popup still closes";

  // Left open on purpose: the single Back in the next scene must bring up that scene's question,
  // not be spent on closing this notice.
  ShowNotice("이 장면과 함께 사라집니다");
  // Defined but not entered, because the answer "예" has to find this scene when it leads back.
  DefineScene("MainScene");
  Visit("ObjectRecognitionScene");
  driver.Back();
  EXPECT_TRUE(driver.Sees("이전 씬 으로 돌아가시겠습니까 ?"));
  driver.Tap("예");
  driver.WaitUntil([] { return Scenes::CurrentName() == "MainScene"; });
}

// A scene without popups, as the loading scene, has no one to ask, and leaves no prompt for the scene after it: there
// the key asks that scene's own question, once.
TEST_F(BackKeyTest, ASceneWithoutPopupsLeavesNoPromptForTheNextScene) {
  driver.Template("Group {}", "scenes/LoadingScene");
  Enter("LoadingScene");
  driver.Back();
  Visit("ObjectRecognitionScene");
  driver.Back();
  // The matcher compares the whole list in order, so a second prompt or a leftover text would fail
  // it.
  EXPECT_THAT(driver.VisibleTexts(), ElementsAre("알림", "이전 씬 으로 돌아가시겠습니까 ?", "아니오", "예"));
}

}  // namespace
}  // namespace Trovi
