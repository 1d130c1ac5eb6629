#include <gmock/gmock.h>

#include "api/coupon_book.h"
#include "api/game_actions.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "net/command/web_net_manager.h"
#include "shop/coupons/ui_coupon_collection_cell.h"
#include "shop/coupons/ui_coupon_inventory_cell.h"
#include "shop/coupons/ui_coupon_page.h"
#include "shop/coupons/ui_my_inventory_coupon_using_popup.h"
#include "support/app/app_test.h"
#include "support/screen_barcode.h"

namespace Trovi {
namespace {

// A screen as wide as the canvas, so that the barcode's pixels are drawn whole, as on a phone.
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

TEST_F(Coupons, APieceWonCompletesABookWhoseMobileCouponIsShownAtTheTillAndUsed) {
  server.SeedMember(R"({"coupon_book": {"13": [0, 1, 2]}})");
  StartAtHome();

  // What the basketball game's end asks for: the one piece still open.
  auto& piece = GetApi<API::GetIllustratedBookPiece>();
  piece.RequestData().game_session_id = "basketball-1";
  int won = -1;
  piece.CompleteMsg = {this, [&](const API::GetIllustratedBookPieceResponse& reply) { won = reply.ib_piece_no; }};
  piece.Request();
  app->WaitForIdle();
  EXPECT_EQ(won, 3);
  EXPECT_THAT(server.Member()["coupon_book"]["13"].Items(), testing::SizeIs(4));

  OpenCouponPage(false);
  const auto coffee = Cells<UICouponCollectionCell>().at(2);
  ASSERT_EQ(coffee->Data().event_name, "모닝브루 아메리카노");
  EXPECT_FALSE(coffee->Child<RawImage>("Coupon_4")->IsGrey());
  app->Shot("coupon-collection");

  app->Tap(coffee->Child("DetailInfo_Btn"));
  app->WaitFor("UICouponCollectionDetailPopUp");
  app->WaitForIdle();
  app->Shot("coupon-detail");
  app->Tap("GetCoupon_Btn");
  app->WaitForText("남은 쿠폰 획득 기회 : 5");
  app->Tap("UINoticePopUp/Yes_Btn");
  Confirm("모바일 쿠폰을 획득하셨습니다. 내쿠폰함에서 확인해 주세요.");
  app->Tap("Close_Btn");

  const Json issued = server.Member()["coupons"].Items().back();
  EXPECT_EQ(issued["title"].AsString(), "모닝브루 아메리카노");
  EXPECT_EQ(server.State("/coupon_book_stock/13").AsInt64(), 119);

  app->Tap("CouponInventory_Toggle");
  app->WaitForIdle();
  const auto newest = Cells<UICouponInventoryCell>().front();
  app->Tap(newest->Child("CouponGet_Btn"));
  app->WaitFor("UIMyInventoryCouponUsingPopUp");
  app->WaitForIdle();
  EXPECT_EQ(BarcodeOnScreen(), issued["couponCode"].AsString());
  EXPECT_EQ(app->TextOf("BarcodeNumber_Text"), issued["couponCode"].AsString());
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
