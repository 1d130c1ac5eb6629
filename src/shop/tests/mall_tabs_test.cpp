#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/battery/battery_manager.h"
#include "net/images/snapshot_download_manager.h"
#include "net/images/url_picture.h"
#include "shop/mall/registration.h"
#include "shop/mall/shop_page_states.h"
#include "shop/mall/ui_leaflet_mall_coupon_detail_popup.h"
#include "shop/mall/ui_leaflet_mall_coupon_list_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using ListPopup = UILeafletMallCouponListPopUp;

std::vector<uint64_t> Ids(const std::vector<LeafletMallDataTable::CouponData>& coupons) {
  std::vector<uint64_t> ids;
  for (const auto& coupon : coupons) ids.push_back(coupon.id);
  return ids;
}

class MallTabs : public AppTest {
 protected:
  void SetUp() override { StartAtHome(); }

  Ref<ShopPage> OpenShop() {
    auto page = OpenMallTabsPage();
    app->WaitForIdle();
    return page;
  }

  Ref<ListPopup> OpenList(uint64_t category) {
    auto popup = ShowPopup<ListPopup>({.CategoryType = category});
    app->WaitForIdle();
    return popup;
  }
};

// The tab's slot 10 is hidden, as are the slots past the table; each button shows its category's sprite of the older
// atlas's category sheet, and a category opens its list under its own name.
TEST_F(MallTabs, TheLeafletMallTabHidesSlotsWithoutACategoryAndOpensTheList) {
  const auto tabs = OpenMallTabsPage();
  app->WaitForIdle();
  const auto list = tabs->LeafletMall().Scroller();
  EXPECT_EQ(list->Count(), 5);
  const auto first = list->CellAt<UILeafletMallCategoryCell>(0);
  ASSERT_TRUE(first);
  for (int item = 0; item < UILeafletMallCategoryCell::ITEM_COUNT; ++item) {
    const auto sprite = first->Child("Item_" + std::to_string(item + 1))->Child<Image>("Item_Img")->GetSprite();
    EXPECT_EQ(sprite.Name(), DataTableManager::LeafletMallCategoryButtonNameArray.at(first->TypeAt(item))) << item;
    EXPECT_THAT(sprite.Path(), testing::StartsWith("ui/atlas/uishoppage/UIShopPage/")) << item;
  }
  list->JumpTo(4);
  app->WaitForIdle();
  const auto fourth = list->CellAt<UILeafletMallCategoryCell>(3);
  ASSERT_TRUE(fourth);
  EXPECT_EQ(fourth->TypeAt(0), kNoCategory);
  EXPECT_FALSE(fourth->Child("Item_1")->ActiveSelf());
  const auto fifth = list->CellAt<UILeafletMallCategoryCell>(4);
  ASSERT_TRUE(fifth);
  EXPECT_EQ(fifth->TypeAt(0), 13u);
  EXPECT_FALSE(fifth->Child("Item_2")->ActiveSelf());

  list->JumpTo(0);
  app->Tap("치킨");
  app->WaitForIdle();
  const auto popup = UIPopupManager::Instance()->GetOpenPopup<ListPopup>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->CurCategory(), 1u);
  EXPECT_EQ(ListPopup::Param().CategoryType, 1u) << "the button fills the popup's own parameter record";
  EXPECT_EQ(app->TextOf("Title_Text"), "치킨");
}

// The all-entry first, the order flipped, then a sub-category whose buyable list holds only coupons with stock left.
TEST_F(MallTabs, TheCouponListSortsFiltersAndRemovesASoldOutCoupon) {
  PlayerInfo::GetInstnace()->PurchaseCouponDic[102] = 0;
  const auto popup = OpenList(1);
  ASSERT_EQ(popup->SubCategories().size(), 2u);
  EXPECT_EQ(popup->SubCategories()[0].category, "치킨 전체");
  EXPECT_THAT(Ids(popup->Shown()), ElementsAre(101, 102, 103));

  app->Tap("SortToggle");
  app->WaitForIdle();
  EXPECT_THAT(Ids(popup->Shown()), ElementsAre(103, 102, 101));
  EXPECT_TRUE(popup->Child("DescendingOrder")->ActiveSelf());

  // Right after opening every coupon in the purchase list may be bought, the sold-out one included.
  popup->ChangeSortDropdownValue(1);
  EXPECT_THAT(Ids(popup->Shown()), ElementsAre(103, 102, 101));
  app->Tap("꼬꼬마을");
  app->WaitForIdle();
  EXPECT_EQ(popup->ChosenSubCategory(), "꼬꼬마을");
  EXPECT_THAT(Ids(popup->Shown()), ElementsAre(103, 101));
  // One sub-category is on at a time.
  EXPECT_FALSE(app->Find("치킨 전체")->GetComponentInParent<Toggle>()->IsOn());
  EXPECT_TRUE(app->Find("꼬꼬마을")->GetComponentInParent<Toggle>()->IsOn());

  popup->ChangeSortDropdownValue(0);
  popup->RemoveCoupon({.id = 103});
  EXPECT_THAT(Ids(popup->Shown()), ElementsAre(102, 101));
  popup->ChangeSortDropdownValue(1);
  EXPECT_THAT(Ids(popup->Shown()), ElementsAre(101));
}

// At opening no chip is on, so the "all" chip can be switched on like any other: its buyable list then holds only the
// coupons with stock left, where right after opening it held the sold-out one too.
TEST_F(MallTabs, NoChipIsOnAtOpeningAndTheAllChipThenFiltersTheStock) {
  PlayerInfo::GetInstnace()->PurchaseCouponDic[102] = 0;
  const auto popup = OpenList(1);
  const auto chip = [&](const char* name) { return app->Find(name)->GetComponentInParent<Toggle>(); };
  EXPECT_FALSE(chip("치킨 전체")->IsOn());
  EXPECT_FALSE(chip("꼬꼬마을")->IsOn());
  popup->ChangeSortDropdownValue(1);
  EXPECT_THAT(Ids(popup->Shown()), ElementsAre(101, 102, 103));

  app->Tap("치킨 전체");
  app->WaitForIdle();
  EXPECT_TRUE(chip("치킨 전체")->IsOn());
  EXPECT_THAT(Ids(popup->Shown()), ElementsAre(101, 103));
}

// Closed, the list no longer follows the member, even in the frame before it is gone.
TEST_F(MallTabs, AClosedListNoLongerFollowsTheMember) {
  const auto popup = OpenList(1);
  const auto points = popup->Child<Text>("LP_Text");
  const std::string before = points->Value();
  popup->BackBtnClick();
  ASSERT_TRUE(points);
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(PlayerInfo::GetInstnace()->_i_haveLeafletPoint() + 1000);
  EXPECT_EQ(points->Value(), before);
}

// The header groups the balance's thousands and never counts the month's rights below 0; their button explains how
// they grow and leads on to the levels.
TEST_F(MallTabs, TheCouponListHeaderShowsBalanceAndRightsAndExplainsThem) {
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(1234567);
  PlayerInfo::GetInstnace()->MyInfo().monthly_buy_coupon_count += 1000;
  const auto popup = OpenList(1);
  EXPECT_EQ(popup->Child<Text>("LP_Text")->Value(), "1,234,567LP");
  EXPECT_EQ(popup->Child<Text>("MonthlyBuyCount_Text")->Value(), "X 0");

  app->Tap("MonthlyBuyCount_BG/Plus_Btn");
  app->WaitForText(ListPopup::MONTHLY_BUY_COUNT_ERROR);
  EXPECT_FALSE(app->Sees("UINoticePopUp/No_Btn"));
  app->Tap("레벨업 안내");
  app->WaitFor("UIVipInfoPopUp");
  EXPECT_TRUE(FindOpenPopup<UINoticePopUp>()) << "the notice is not hidden by its button";
}

// The list opens by buy price; shown again for the category it shows, it keeps its order and only goes back to its
// first row.
TEST_F(MallTabs, TheListOpensByPriceAndShownAgainOnlyJumpsToTheTop) {
  const auto popup = OpenList(0);
  const auto list = popup->Child<RecyclingList>("Coupon_List");
  ASSERT_EQ(list->Count(), 5);
  ASSERT_GT(list->MaxPosition(), 0);
  EXPECT_THAT(Ids(popup->Shown()), ElementsAre(1001, 401, 501, 601, 101));  // by buy price, not in the table's order
  popup->ChangeSortToggleValue(true);
  const std::vector<uint64_t> shown = Ids(popup->Shown());
  list->JumpTo(4);
  app->WaitForIdle();
  ASSERT_GT(list->ScrollPosition(), 0);

  EXPECT_EQ(OpenList(0), popup);
  EXPECT_EQ(Ids(popup->Shown()), shown);
  EXPECT_EQ(list->ScrollPosition(), 0);
}

// A row bound again to the coupon it shows takes the new stock, the sold-out mark and the buyable flag.
TEST_F(MallTabs, ARowBoundAgainShowsTheNewStock) {
  const auto popup = OpenList(1);
  const auto list = popup->Child<RecyclingList>("Coupon_List");
  const auto row = list->CellAt<UILeafletMallCouponListCell>(0);
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->EnableBuy());
  EXPECT_FALSE(row->Child("SoldOut_Img")->ActiveSelf());

  PlayerInfo::GetInstnace()->PurchaseCouponDic[101] = 0;
  list->ReloadKeepingPosition();
  app->WaitForIdle();
  ASSERT_EQ(list->CellAt<UILeafletMallCouponListCell>(0), row);
  EXPECT_FALSE(row->EnableBuy());
  EXPECT_TRUE(row->Child("SoldOut_Img")->ActiveSelf());
  EXPECT_TRUE(app->SeesText("품 절"));
}

// While the list shows it holds each picture of its category once, hands it to the rows that show it, and gives it
// back as it closes: three coupons of one picture, then two of two.
TEST_F(MallTabs, TheCouponListHoldsEachPictureOnceAndHandsItToItsRows) {
  const auto& pulled = SnapShotDownloadManager::Instance()->PullList();
  const auto references = [&](const std::string& url) {
    const auto found = pulled.find(url);
    return found == pulled.end() ? 0 : found->second.RefCount;
  };
  for (const auto& [category, rows, pictures] : {std::tuple{1, 3, 1}, std::tuple{5, 2, 2}}) {
    SCOPED_TRACE(category);
    const auto popup = OpenList(static_cast<uint64_t>(category));
    const auto list = popup->Child<RecyclingList>("Coupon_List");
    ASSERT_EQ(list->Count(), rows);
    const auto cells = list->VisibleCells<UILeafletMallCouponListCell>();
    ASSERT_EQ(cells.size(), static_cast<size_t>(rows));
    const auto texture = [](const Ref<UILeafletMallCouponListCell>& cell) {
      return cell->Child("Icon_Img")->Require<RawImage>()->GetTexture();
    };
    app->WaitUntil(
        [&] { return std::ranges::all_of(cells, [&](const auto& cell) { return texture(cell) != nullptr; }); }, 10);
    std::set<std::string> urls;
    for (const auto& cell : cells) {
      const std::string& url = cell->Coupon().img;
      urls.insert(url);
      EXPECT_EQ(texture(cell), popup->GetTexture(url)) << url;
      EXPECT_FALSE(cell->Child("Icon_Img")->Child("Loading_Img")->ActiveSelf()) << url;
    }
    ASSERT_EQ(urls.size(), static_cast<size_t>(pictures));
    for (const auto& url : urls) EXPECT_EQ(references(url), 1) << url;

    app->Back();
    app->WaitUntilGone("UILeafletMallCouponListPopUp");
    for (const auto& url : urls) EXPECT_EQ(references(url), 0) << url;
  }
}

// A detail opened before its picture arrived still shows it once it comes, after a sold-out reply has taken the
// coupon's row, which would otherwise have handed it over, out of the list.
TEST_F(MallTabs, ADetailOpenedBeforeItsPictureShowsItAfterItsRowWasRemoved) {
  server.Delay("/pictures/", 1500, Sandbox::kAlways);
  // Not OpenList: waiting for the app to go idle would wait for the pictures too.
  const auto popup = ShowPopup<ListPopup>({.CategoryType = 1});
  const auto list = popup->Child<RecyclingList>("Coupon_List");
  app->WaitUntil([&] { return list->CellAt<UILeafletMallCouponListCell>(0) != nullptr; }, 5);
  const auto row = list->CellAt<UILeafletMallCouponListCell>(0);
  const auto coupon = row->Coupon();
  ASSERT_EQ(popup->GetTexture(coupon.img), nullptr);
  row->MoreBtnClick();
  app->WaitFor("UILeafletMallCouponDetailPopUp");
  const auto detail = FindOpenPopup<UILeafletMallCouponDetailPopUp>();
  ASSERT_TRUE(detail);
  const auto picture = detail->Child<UrlPicture>(UILeafletMallCouponDetailPopUp::ICON_IMG);
  EXPECT_EQ(picture->GetTexture(), nullptr);

  popup->RemoveCoupon(coupon);
  ASSERT_THAT(Ids(popup->Shown()), testing::Not(testing::Contains(coupon.id)));
  app->WaitUntil([&] { return picture->GetTexture() != nullptr; }, 10);
  server.ClearFaults();
}

// The header counts the member's batteries, ten for the ready member, and follows them as they change.
TEST_F(MallTabs, TheCouponListCountsTheBatteries) {
  const auto popup = OpenList(1);
  const auto batteries = [&] { return popup->Child<Text>("Battery_Text")->Value(); };
  EXPECT_EQ(batteries(), "X 10");
  BatteryManager::Instance()->SetBatteryCount(7);
  app->WaitUntil([&] { return batteries() == "X 7"; }, 2);
}

// A category without a table row shows an empty list under its "all" entry.
TEST_F(MallTabs, ACategoryWithoutARowIsAnEmptyList) {
  const auto popup = OpenList(14);
  ASSERT_EQ(popup->SubCategories().size(), 1u);
  EXPECT_TRUE(popup->Shown().empty());
  EXPECT_TRUE(app->SeesText("준비된 쿠폰이 없어요"));
}

// The count starts as a bare number and takes its "X " after any change of the member; spent rights show 0.
TEST_F(MallTabs, TheShopPageShowsTheMonthsCouponCount) {
  const auto page = OpenShop();
  const std::string first = std::to_string(ShopPage::GetMonthlyBuyCount());
  EXPECT_EQ(page->Child<Text>("MonthlyBuyCount_Text")->Value(), first);

  auto& info = PlayerInfo::GetInstnace()->MyInfo();
  info.monthly_buy_coupon_count += 1000;
  PlayerInfo::GetInstnace()->ChangeValueCallBack();
  EXPECT_EQ(ShopPage::GetMonthlyBuyCount(), 0u);
  EXPECT_EQ(page->Child<Text>("MonthlyBuyCount_Text")->Value(), "X 0");

  // Each tap opens one more notice, over the one that is open.
  app->Tap("MonthlyBuy_Btn");
  ShopPage::MonthlyBuyClick();
  app->WaitForIdle();
  EXPECT_EQ(UIPopupManager::Instance()->GetOpenPopUpList<UINoticePopUp>().size(), 2u);
  EXPECT_TRUE(app->SeesText(ShopPage::MONTHLY_BUY_COUNT_ERROR));
}

// Only the current tab's list shows; changing to the current tab leaves and enters it again, and it stays current.
TEST_F(MallTabs, TheShopPageTabsShowOneStateAtATime) {
  const auto page = OpenShop();
  auto& leaflet = page->GetStateArray(ShopPage::TAB_TYPE::LeafletMall_Toggle);
  auto& cash = page->GetStateArray(ShopPage::TAB_TYPE::CashMall_Toggle);
  EXPECT_EQ(page->CurState(), &leaflet);
  EXPECT_TRUE(page->Child("LeafletMallList")->ActiveSelf());
  EXPECT_FALSE(page->Child("CashMallList")->ActiveSelf());
  EXPECT_TRUE(page->Container);

  app->Tap("캐시몰");
  app->WaitForIdle();
  EXPECT_EQ(page->CurState(), &cash);
  EXPECT_FALSE(page->Child("LeafletMallList")->ActiveSelf());
  EXPECT_TRUE(page->Child("CashMallList")->ActiveSelf());

  const auto stayOnCashMall = [&](const std::function<void()>& again) {
    again();
    app->WaitForIdle();
    EXPECT_EQ(page->CurState(), &cash);
    EXPECT_TRUE(page->Child("CashMallList")->ActiveSelf());
    EXPECT_FALSE(page->Child("LeafletMallList")->ActiveSelf());
  };
  stayOnCashMall([&] { page->ChangeState(ShopPage::TAB_TYPE::CashMall_Toggle); });
  stayOnCashMall([&] { app->Tap("캐시몰"); });
}

// Each change of the battery count rebuilds the offer for the day's next purchase, up to the limit.
TEST_F(MallTabs, TheCashMallOfferFollowsTheDaysPurchases) {
  const auto tabs = OpenMallTabsPage();
  app->Tap("캐시몰");
  app->WaitForIdle();
  EXPECT_TRUE(app->SeesText("베터리 구매 재한(0/3)"));
  // The row's second record is empty, so only its first product shows.
  const auto row = tabs->CashMall().Scroller()->CellAt<UICashMallCell>(0);
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->Child("Cell_1")->ActiveSelf());
  EXPECT_FALSE(row->Child("Cell_2")->ActiveSelf());
  EXPECT_EQ(row->Child("Cell_1")->Child("Buy_Btn")->Child<Text>("Price_Text")->Value(), "(1,200원)")
      << "the price stands inside its button";

  const auto battery = BatteryManager::Instance();
  battery->Data().today_battery_buy_count = 2;
  battery->SetBatteryCount(battery->Data().battery_quantity + 5);
  app->WaitForIdle();
  EXPECT_TRUE(app->SeesText("베터리 구매 재한(2/3)"));
  EXPECT_TRUE(app->SeesText("(2,500원)"));

  battery->Data().today_battery_buy_count = 4;
  battery->SetBatteryCount(battery->Data().battery_quantity + 5);
  app->WaitForIdle();
  EXPECT_TRUE(app->SeesText("배터리 구매 한도(20개)를 초과"));
  EXPECT_TRUE(app->SeesText("(새벽 4시 초기화)"));
}

}  // namespace
}  // namespace Trovi
