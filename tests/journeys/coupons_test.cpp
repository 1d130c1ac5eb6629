#include <gmock/gmock.h>

#include "api/game_actions.h"
#include "core/config/global_config.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "main/shell/ui_main_page_manager.h"
#include "shop/coupons/ui_coupon_book_result_popup.h"
#include "shop/coupons/ui_coupon_collection_cell.h"
#include "shop/coupons/ui_coupon_inventory_cell.h"
#include "shop/coupons/ui_coupon_page.h"
#include "shop/coupons/ui_my_inventory_coupon_using_popup.h"
#include "support/app/app_test.h"
#include "support/screen_barcode.h"

namespace Trovi {
namespace {

// A screen as wide as the canvas, so that a barcode's pixels would be drawn whole, as on a phone.
class Coupons : public testing::Test, public AppRig, public Tracked {
 protected:
  Coupons() : AppRig(Driver::Options{.screenSize = {720, 1440}}) {}

  // No door leads to the coupon page: the main scene's coupon tab opens the community.
  void OpenCouponPage(bool inventory) {
    UICouponPage::Open(inventory);
    app->WaitForIdle();
  }

  template <class Cell>
  std::vector<Ref<Cell>> Cells() {
    return app->Find("Scroller")->GetComponentsInChildren<Cell>(false);
  }
};

TEST_F(Coupons, APieceWonCompletesABookWhoseMobileCouponIsIssued) {
  server.SeedMember(R"({"coupon_book": {"13": [0, 1, 2]}, "basketball_wins": ["basketball-1"]})");
  StartAtHome();

  // The end of a won basketball game: the one piece still open is won, and lights up once the background rests.
  GlobalConfig::GetInstance()->s_gameSessionID = "basketball-1";
  const auto won = ShowPopup<UICouponBookResultPopUp>();
  app->WaitUntil([&] { return won->State() == UICouponBookResultPopUp::BG_STATE::STAY_TYPE; }, 5);
  EXPECT_EQ(app->TextOf("PieceNumber_Text"), "4번 조각 획득");
  EXPECT_EQ(app->TextOf("Product_Text"), "모닝브루 아메리카노");
  EXPECT_TRUE(won->Highlight(3)->ActiveSelf());
  EXPECT_THAT(server.Member()["coupon_book"]["13"].Items(), testing::SizeIs(4));
  app->Shot("coupon-piece-won");
  app->Tap("나가기");
  app->WaitUntil([&] { return !won && UIMainPageManager::Instance(); });
  app->WaitForIdle();

  OpenCouponPage(false);
  const auto coffee = Cells<UICouponCollectionCell>().at(2);
  ASSERT_EQ(coffee->Data().event_name, "모닝브루 아메리카노");
  EXPECT_FALSE(coffee->Child<RawImage>("Coupon_4")->IsGrey());
  app->Shot("coupon-collection");

  app->Tap(coffee->Child("DetailInfo_Btn"));
  app->WaitFor("UICouponCollectionDetailPopUp");
  app->Wait(1);
  app->Shot("coupon-detail");
  app->Tap("GetCoupon_Btn");
  app->WaitForText("남은 쿠폰 획득 기회 : 5");
  app->Tap("UINoticePopUp/Yes_Btn");
  Confirm("모바일 쿠폰을 획득하셨습니다. 내쿠폰함에서 확인해 주세요.");
  app->Tap("Close_Btn");

  const Json issued = server.Member()["coupons"].Items().back();
  EXPECT_EQ(issued["title"].AsString(), "모닝브루 아메리카노");
  EXPECT_EQ(server.State("/coupon_book_stock/13").AsInt64(), 119);

  app->WaitForIdle();  // the coupon box, asked for again after the issue
  app->Tap("CouponInventory_Toggle");
  app->WaitForIdle();
  const auto newest = Cells<UICouponInventoryCell>().front();
  app->Tap(newest->Child("CouponGet_Btn"));
  app->WaitFor("UIMyInventoryCouponUsingPopUp");
  app->Wait(1);  // the popup's entrance
  EXPECT_EQ(app->TextOf("Title_Text"), "모닝브루 아메리카노");
  // The popup shows the coupon and its issue button, and no barcode of its code.
  EXPECT_EQ(BarcodeOnScreen(), "");
  EXPECT_FALSE(app->SeesText("바코드"));
  app->Shot("coupon-use");

  app->Tap("쿠폰 사용하기");
  app->WaitForText("쿠폰이 발급되었습니다.");
  app->WaitUntilGone("UIMyInventoryCouponUsingPopUp");
  app->Tap("확인");
  EXPECT_EQ(server.LastRequest("AI305").Value("coupon_code"), issued["couponCode"].AsString());
  EXPECT_EQ(server.Member()["coupons"].Items().back()["used"].AsString(), "Y");
  EXPECT_EQ(SharedGame().MyInventoryCouponList.front().used, "Y");
  const auto used = Cells<UICouponInventoryCell>().front();
  EXPECT_FALSE(used->Child<Button>("CouponGet_Btn")->Interactable());
  EXPECT_TRUE(used->Child("InactivePanel")->ActiveInHierarchy());
  app->Shot("coupon-used");
}

}  // namespace
}  // namespace Trovi
