#include <gmock/gmock.h>

#include "api/game_actions.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/recycling_list.h"
#include "shop/mall/registration.h"
#include "shop/mall/shop_page_states.h"
#include "shop/mall/ui_shop_page.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

// The leaflet mall as a player meets it on the shop page, against the sandbox's mall: 101 (황금 후라이드 치킨) costs
// 18,000 points, enters its raffle for 180, and has five in stock this month.
class ShopMall : public AppTest {
 protected:
  void SetUp() override {
    server.SeedMember(R"({"points": 50000})");
    StartAtHome();
    PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.main = 1;
    page = OpenShopPage();
    ASSERT_TRUE(page);
    app->WaitForIdle();
  }

  // The detail of the first coupon of the chicken category, by its cell's button.
  void OpenFirstChicken() {
    app->Tap("치킨");
    app->WaitForIdle();
    const auto cell = page->Scroller()->CellAt<UIShopCell>(1);
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->Coupon().id, 101u);
    app->Tap(cell->Child("MoreInfo_Btn"));
    app->WaitFor("UILeafletMallCouponDetailPopUp");
  }

  int64_t StockOf101() const { return server.State("/leaflet_mall/stock/101").AsInt(); }

  Ref<UIShopPage> page;
};

// The purchase moves the balance, the month's rights, the stock and the coupon box once, here and in the sandbox.
// The raffle entry then costs its price once, and its draw plays as the box opening, a win only for "success".
TEST_F(ShopMall, BuyACouponWithPointsThenEnterItsRaffle) {
  EXPECT_EQ(app->TextOf("LPPoint_Text"), "50,000");
  EXPECT_EQ(app->TextOf("AvailableBuyCouponCount_Text"), "X 2");
  const int64_t stock = StockOf101();
  const size_t held = server.Member()["coupons"].Size();
  app->Shot("shop-page");

  OpenFirstChicken();
  app->Shot("shop-coupon-detail");
  app->Tap("구매하기 (18000)");
  app->Tap("예");
  // The purchase's advert comes over its notice.
  app->WaitFor("AdvertSheet");
  app->Tap("AdvertSheet/Skip_Btn");
  Confirm("황금 후라이드 치킨\n 구매 성공!");

  EXPECT_EQ(server.Count("AI304"), 1);
  EXPECT_EQ(server.Member()["points"].AsInt(), 32000);
  EXPECT_EQ(StockOf101(), stock - 1);
  EXPECT_EQ(server.Member()["coupons"].Size(), held + 1);
  EXPECT_EQ(app->TextOf("LPPoint_Text"), "32,000");
  EXPECT_EQ(app->TextOf("AvailableBuyCouponCount_Text"), "X 1");
  EXPECT_EQ(SharedGame().MyInventoryCouponList.front().title, "황금 후라이드 치킨");
  EXPECT_TRUE(app->SeesText(std::to_string(stock - 1) + "장"));

  app->Tap("응모하기 (180)");
  app->Tap("예");
  app->WaitFor("UIEntryCouponResultPopUp/Result_Img");
  app->Shot("shop-raffle-result");
  EXPECT_EQ(server.Count("AI309"), 1);
  EXPECT_EQ(server.Member()["points"].AsInt(), 32000 - 180);
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), 32000u - 180);
  const bool won = server.Member()["coupons"].Size() == held + 2;
  EXPECT_EQ(app->Sees("UIEntryCouponResultPopUp/Success_Img"), won);
  EXPECT_EQ(app->Sees("UIEntryCouponResultPopUp/Fail_Img"), !won);
  EXPECT_EQ(server.Count("AI304"), 1) << "nothing was bought twice";
}

// Categories, a sub-category from the sticky strip, the order and the filter, over the sandbox's table.
TEST_F(ShopMall, BrowseCategoriesSortAndFilter) {
  app->Tap("분식/도시락");
  app->WaitForIdle();
  EXPECT_TRUE(app->SeesText("김밥 한 줄"));
  app->Tap("전체 쿠폰");
  app->WaitForIdle();
  EXPECT_EQ(page->CurrentCoupons().size(), 1u) << "only the coupon sold this month";
  app->Tap("구매 가능 쿠폰");
  app->Tap("낮은 가격순");
  app->WaitForIdle();
  ASSERT_EQ(page->CurrentCoupons().size(), 2u);
  EXPECT_GT(page->CurrentCoupons()[0].buyLeafletPoint, page->CurrentCoupons()[1].buyLeafletPoint);

  // The best coupons fill more than a screen, so the grid can scroll away under the sticky strip.
  app->Tap("BEST");
  app->Drag("Scroller", {0, 900}, 30);
  app->WaitUntil([&] { return page->HorizontalPanelShown(); }, 2);
  app->Shot("shop-sticky-strip");
  const auto strip = page->Child<RecyclingList>(HorizontalCategoryPanel::HORIZONTAL_MAIN_CATEGORY_PANEL);
  app->Tap(strip->CellAt<UIHorizontalCategoryCell>(4)->Object());
  app->WaitForIdle();
  EXPECT_EQ(page->CurShopDataIdx(), 4u);
  // The order chosen before holds in the new category: the dearest first.
  ASSERT_FALSE(page->CurrentCoupons().empty());
  EXPECT_EQ(page->CurrentCoupons()[0].id, 403u);
  EXPECT_TRUE(app->SeesText(page->CurrentCoupons()[0].title));
}

// The cash-mall tab offers the day's next battery pack at its price, through the store's sheet, up to the day's last
// row.
TEST_F(ShopMall, TheCashMallSellsTheDaysBatteryPacksUpToItsLimit) {
  OpenMallTabsPage();
  app->Tap("캐시몰");
  const int before = server.Member()["batteries"].AsInt();
  for (const char* next : {"베터리 구매 재한(1/3)", "베터리 구매 재한(2/3)", "배터리 구매 한도(20개)를 초과"}) {
    app->Tap("Cell_1/Buy_Btn");
    app->Tap("예");
    app->WaitFor("Pay_Btn");
    app->Tap("Pay_Btn");
    Confirm("구매가 완료되었습니다.");
    app->WaitForText(next);
  }
  EXPECT_TRUE(app->SeesText("(새벽 4시 초기화)"));
  EXPECT_EQ(server.Member()["batteries"].AsInt(), before + 5 + 5 + 10);
  app->Shot("shop-cash-mall-limit");
}

}  // namespace
}  // namespace Trovi
