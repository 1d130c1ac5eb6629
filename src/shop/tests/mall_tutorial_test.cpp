#include "shop/mall/mall_tutorial.h"

#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "main/tutorial/tutorial_hole.h"
#include "shop/mall/registration.h"
#include "shop/mall/shop_page_states.h"
#include "shop/mall/ui_leaflet_mall_coupon_detail_popup.h"
#include "shop/mall/ui_leaflet_mall_coupon_list_popup.h"
#include "support/app/app_test.h"
#include "video_maker/upload/ui_make_video_upload.h"

namespace Trovi {
namespace {

using ListPopup = UILeafletMallCouponListPopUp;

// A member who has not finished the main tutorial, with its steps on the screen and the category step showing.
class MallTutorialSteps : public AppTest {
 protected:
  void SetUp() override {
    StartAtHome();
    PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.main = 0;
    manager = PlayTutorialManager::Instance();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(manager->OpenTutorialCanvas(MallTutorial::CANVAS, MallTutorial::STEP_COUNT));
    manager->SetTutorialStepUI(MallTutorial::CATEGORY_STEP, true);
  }

  bool Shown(int step) const { return manager->Step(step) && manager->Step(step)->ActiveSelf(); }

  // The step's window lies over that element.
  void ExpectLitOver(int step, const Ref<SceneObject>& target) const {
    ASSERT_TRUE(target);
    const auto hole = manager->Step(step)->GetComponentInChildren<TutorialHole>();
    ASSERT_TRUE(hole);
    const Rect lit = hole->GetComponent<RectTransform>()->ScreenRect();
    const Rect wanted = target->Require<RectTransform>()->ScreenRect();
    EXPECT_NEAR(lit.x, wanted.x, 2) << "step " << step;
    EXPECT_NEAR(lit.y, wanted.y, 2) << "step " << step;
    EXPECT_NEAR(lit.width, wanted.width, 2) << "step " << step;
  }

  // The button of the leaflet mall tab's category that the tutorial is about.
  Ref<SceneObject> CategoryButton(ShopPage& shop) const {
    for (const auto& cell : shop.LeafletMall().Scroller()->VisibleCells<UILeafletMallCategoryCell>()) {
      for (int item = 0; item < UILeafletMallCategoryCell::ITEM_COUNT; ++item) {
        if (cell->TypeAt(item) != MallTutorial::CATEGORY) continue;
        return cell->Child("Item_" + std::to_string(item + 1))->Child("Item_Btn");
      }
    }
    return nullptr;
  }

  // Presses the list's back button; how often the tutorial heard of it.
  int LeaveTheList() {
    const Tracked listener;
    int backs = 0;
    ListPopup::ClickBackButtonCallback().Add(&listener, [&] { ++backs; });
    app->Tap("TopBar_Img/Back_Btn");
    app->WaitForIdle();
    return backs;
  }

  Ref<PlayTutorialManager> manager;
};

// The whole walk: the category, the strip and its own button, the partner store, the first coupon once its picture is
// in, the coupon's raffle and then the detail's close button, and the way back, each step lit over what the player is
// to press.
TEST_F(MallTutorialSteps, TheMallLeadsFromTheCategoryToThePartnersCouponAndBack) {
  const auto shop = OpenMallTabsPage();
  ASSERT_TRUE(shop);
  app->WaitForIdle();
  const auto category = CategoryButton(*shop);
  app->Wait(1);  // the tab slides in, and the window with it
  ASSERT_TRUE(Shown(MallTutorial::CATEGORY_STEP));
  ExpectLitOver(MallTutorial::CATEGORY_STEP, category);
  app->Tap(category);
  app->WaitFor("UILeafletMallCouponListPopUp");
  app->WaitForIdle();
  EXPECT_FALSE(Shown(MallTutorial::CATEGORY_STEP));
  ASSERT_TRUE(Shown(MallTutorial::STRIP_STEP));
  const auto popup = FindOpenPopup<ListPopup>();
  ASSERT_TRUE(popup);
  ExpectLitOver(MallTutorial::STRIP_STEP, popup->Child("SubCategory_List"));

  app->Tap(manager->Step(MallTutorial::STRIP_STEP)->Find("Next_Btn"));
  app->WaitForIdle();
  EXPECT_FALSE(Shown(MallTutorial::STRIP_STEP));
  ASSERT_TRUE(Shown(MallTutorial::PARTNER_STEP));
  const auto partner = app->Find(MallTutorial::PARTNER_STORE);
  ASSERT_TRUE(partner);
  ExpectLitOver(MallTutorial::PARTNER_STEP, partner->GetComponentInParent<UILeafletMallToggleCell>()->Object());

  app->Tap(MallTutorial::PARTNER_STORE);
  app->WaitForIdle();
  EXPECT_EQ(popup->ChosenSubCategory(), MallTutorial::PARTNER_STORE);
  EXPECT_FALSE(Shown(MallTutorial::PARTNER_STEP));
  ASSERT_TRUE(Shown(MallTutorial::COUPON_STEP));
  const auto first = popup->Child<RecyclingList>("Coupon_List")->CellAt<UILeafletMallCouponListCell>(0);
  ASSERT_TRUE(first);
  app->Wait(1);  // the picture comes first
  ExpectLitOver(MallTutorial::COUPON_STEP, first->Child("MoreInfo_Btn"));

  app->Tap(first->Child("MoreInfo_Btn"));
  app->WaitFor("UILeafletMallCouponDetailPopUp");
  EXPECT_FALSE(Shown(MallTutorial::COUPON_STEP));
  const auto detail = FindOpenPopup<UILeafletMallCouponDetailPopUp>();
  ASSERT_TRUE(detail);
  // A draw that is lost: a win's advert would stand over the result.
  server.Reply("AI309", R"({"result": "ok", "result_text": "", "entry_result": "failed", "my_leaflet_point": 12000,
                            "coupon_data": {}})");
  app->Tap(detail->Child(UILeafletMallCouponDetailPopUp::ENTRY_BUTTON));
  app->WaitFor("UIEntryCouponResultPopUp/Close_Img");
  EXPECT_FALSE(Shown(MallTutorial::DETAIL_CLOSE_STEP));
  app->Tap("UIEntryCouponResultPopUp/Result_Img");
  app->WaitUntilGone("UIEntryCouponResultPopUp");
  ASSERT_TRUE(Shown(MallTutorial::DETAIL_CLOSE_STEP));
  ExpectLitOver(MallTutorial::DETAIL_CLOSE_STEP, detail->Child(UILeafletMallCouponDetailPopUp::CLOSE_BTN));
  app->Tap(detail->Child(UILeafletMallCouponDetailPopUp::CLOSE_BTN));
  app->WaitForIdle();
  ASSERT_TRUE(Shown(MallTutorial::BACK_STEP));
  ExpectLitOver(MallTutorial::BACK_STEP, popup->Child("TopBar_Img")->Child("Back_Btn"));

  EXPECT_EQ(LeaveTheList(), 1);
  EXPECT_FALSE(Shown(MallTutorial::BACK_STEP));
  EXPECT_FALSE(FindOpenPopup<ListPopup>());
}

// Once the main tutorial is finished the same presses leave its steps alone and tell nobody.
TEST_F(MallTutorialSteps, AFinishedTutorialLeavesTheStepsAlone) {
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.main = 1;
  const auto shop = OpenMallTabsPage();
  ASSERT_TRUE(shop);
  app->WaitForIdle();
  app->Tap(CategoryButton(*shop));
  app->WaitFor("UILeafletMallCouponListPopUp");
  app->Tap(MallTutorial::PARTNER_STORE);
  app->WaitForIdle();
  EXPECT_TRUE(Shown(MallTutorial::CATEGORY_STEP));
  EXPECT_FALSE(Shown(MallTutorial::STRIP_STEP));
  EXPECT_FALSE(Shown(MallTutorial::COUPON_STEP));

  EXPECT_EQ(LeaveTheList(), 0);
  EXPECT_FALSE(FindOpenPopup<ListPopup>());
}

// The mall's tutorial events and the upload event are each heard by their own listeners only: the partner store's
// toggle must not light the way back, nor an upload move the tutorial on.
TEST(MallTutorialEvents, EachEventReachesOnlyItsOwnListeners) {
  const std::vector<Event<void()>*> events{
      &UILeafletMallToggleCell::ClickTutorialUICallback(), &ListPopup::ClickBackButtonCallback(),
      &UILeafletMallCouponDetailPopUp::ClickTutorialBackButtonCallback(), &UIMakeVideo_upload::Uploaded()};
  const Tracked listener;
  std::vector<int> heard(events.size());
  for (size_t i = 0; i < events.size(); ++i) events[i]->Add(&listener, [&heard, i] { ++heard[i]; });
  for (size_t i = 0; i < events.size(); ++i) {
    (*events[i])();
    std::vector<int> expected(events.size());
    std::fill_n(expected.begin(), i + 1, 1);
    EXPECT_EQ(heard, expected) << "after event " << i;
  }
  for (auto* event : events) event->RemoveAll(&listener);
}

}  // namespace
}  // namespace Trovi
