#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/badges/red_dot_manager.h"
#include "net/images/held_picture.h"
#include "net/images/snapshot_download_manager.h"
#include "net/tables/data_table_manager.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"
#include "shop/mall/registration.h"
#include "shop/mall/ui_shop_page.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using CouponData = LeafletMallDataTable::CouponData;
using SubCategoryData = LeafletMallDataTable::SubCategoryData;

std::vector<uint64_t> Ids(const std::vector<CouponData>& coupons) {
  std::vector<uint64_t> ids;
  for (const auto& coupon : coupons) ids.push_back(coupon.id);
  return ids;
}

class ShopPage : public AppTest {
 protected:
  void SetUp() override { StartAtHome(); }

  void Open() {
    page = OpenShopPage();
    ASSERT_TRUE(page);
    app->WaitForIdle();
  }

  // Takes the place of the downloaded mall table: rows under these keys, in this order.
  static void UseTable(const std::vector<std::pair<uint64_t, std::vector<SubCategoryData>>>& rows) {
    auto table = std::make_shared<DataTable<LeafletMallDataTable>>();
    for (const auto& [key, subs] : rows) table->Add({{}, key, subs});
    DataTableManager::Instance()->AddDataTable(table);
  }

  // Scrolls the panel row out of the list; the page looks at the position a few times a second, so the sticky panel
  // shows within one such look.
  void ScrollToStickyPanel() {
    const auto list = page->Scroller();
    list->SetScrollPosition(list->EndOf(0));
    app->WaitUntil([&] { return page->HorizontalPanelShown(); }, 2);
  }

  std::vector<Ref<UIShopCell>> Cells() const { return page->Scroller()->VisibleCells<UIShopCell>(); }

  // Category 1 holds eight sub-categories of twelve coupons each, more than a strip shows at once; categories past 1
  // hold one coupon each.
  static void UseEightStores(uint64_t categories = 2);

  Ref<UIShopPage> page;
};

CouponData Coupon(uint64_t id, uint64_t price) {
  return {.id = id, .title = "쿠폰 " + std::to_string(id), .buyLeafletPoint = price, .entryLeafletPoint = price / 100};
}

void ShopPage::UseEightStores(uint64_t categories) {
  std::vector<SubCategoryData> subs;
  for (uint64_t i = 0; i < 8; ++i) {
    std::vector<CouponData> coupons;
    for (uint64_t c = 0; c < 12; ++c) coupons.push_back(Coupon(100 * i + c, 100));
    subs.push_back({.category = "가게" + std::to_string(i), .couponList = coupons});
  }
  std::vector<std::pair<uint64_t, std::vector<SubCategoryData>>> rows{
      {0, {{.category = "인기", .couponList = {Coupon(90, 100)}}}}, {1, subs}};
  for (uint64_t key = 2; key < categories; ++key) {
    rows.push_back({key, {{.category = "가게", .couponList = {Coupon(1000 * key, 100)}}}});
  }
  UseTable(rows);
}

// Fifteen rows for fourteen names, and no row under key 2: the page opens, key 2 is an empty category, and the row
// past the names is left out of both panels.
TEST_F(ShopPage, ATableWithAKeyGapAndMoreRowsThanNamesOpens) {
  std::vector<std::pair<uint64_t, std::vector<SubCategoryData>>> rows;
  for (uint64_t key = 0; key <= 15; ++key) {
    if (key != 2) rows.push_back({key, {{.category = "가게", .couponList = {Coupon(100 * key + 1, 1000)}}}});
  }
  UseTable(rows);
  Open();
  EXPECT_EQ(page->Catalogue().CategoryCount(), 14u);
  EXPECT_FALSE(page->EmptyShown());
  EXPECT_THAT(Ids(page->CurrentCoupons()), ElementsAre(1));

  app->Tap("피자");
  app->WaitForIdle();
  EXPECT_EQ(page->CurShopDataIdx(), 2u);
  EXPECT_TRUE(page->EmptyShown());
  EXPECT_TRUE(page->CurrentCoupons().empty());
  app->Shot("shop-empty-category");

  app->Tap("문화/도서");
  app->WaitForIdle();
  EXPECT_EQ(page->CurShopDataIdx(), 13u);
  EXPECT_FALSE(page->EmptyShown());
  EXPECT_THAT(Ids(page->CurrentCoupons()), ElementsAre(1301));
}

std::vector<std::string> Names(const std::vector<UIShopPage::SubCategoryData>& subs) {
  std::vector<std::string> names;
  for (const auto& sub : subs) names.push_back(sub.CategoryName);
  return names;
}

// The first category keeps only its own sub-categories. Every other one opens on an all-entry named after it that
// holds the coupons of all its sub-categories, cheapest first and, at one price, in sub-category order; its buyable
// list holds those of the month's purchase list.
TEST_F(ShopPage, EveryCategoryButTheFirstOpensOnAnEntryOfAllItsCoupons) {
  UseTable(
      {{0,
        {{.category = "인기", .couponList = {Coupon(1, 300)}}, {.category = "신상", .couponList = {Coupon(2, 100)}}}},
       {1, {}},
       {2,
        {{.category = "도우", .couponList = {Coupon(21, 300), Coupon(22, 100)}},
         {.category = "화덕", .couponList = {Coupon(23, 200), Coupon(24, 100)}}}}});
  PlayerInfo::GetInstnace()->PurchaseCouponDic = {{22, 3}, {23, 1}};
  Open();
  const ShopCatalogue& catalogue = page->Catalogue();
  EXPECT_THAT(Names(catalogue.SubCategories(0)), ElementsAre("인기", "신상"));
  EXPECT_THAT(Names(catalogue.SubCategories(1)), ElementsAre("치킨전체"));
  EXPECT_TRUE(catalogue.SubCategories(1)[0].RandomCouponList.empty());
  ASSERT_THAT(Names(catalogue.SubCategories(2)), ElementsAre("피자전체", "도우", "화덕"));
  const UIShopPage::SubCategoryData& all = catalogue.SubCategories(2)[0];
  EXPECT_THAT(Ids(all.RandomCouponList), ElementsAre(22, 24, 23, 21));
  EXPECT_THAT(Ids(all.BuyCouponList), ElementsAre(22, 23));
  EXPECT_THAT(Ids(catalogue.SubCategories(2)[1].RandomCouponList), ElementsAre(22, 21));
  EXPECT_THAT(Ids(catalogue.SubCategories(2)[2].BuyCouponList), ElementsAre(23));
}

std::vector<uint64_t> CellsOn(const VerticalCategoryPanel& panel) {
  std::vector<uint64_t> on;
  for (const auto& cell : panel.Cells()) {
    if (cell->IsOn()) on.push_back(cell->ShopIdx());
  }
  return on;
}

// The panel has no height until the end of the frame that built it, and the list no source before that; then the
// list's first row is as high as both halves of the panel and holds it. The page's choice moves the one cell that is
// on, and choosing the current category again leaves the page as it was.
TEST_F(ShopPage, TheCategoryPanelMeasuresItselfBeforeTheListShowsIt) {
  page = OpenShopPage();
  ASSERT_TRUE(page && page->VerticalPanel());
  const VerticalCategoryPanel& panel = *page->VerticalPanel();
  EXPECT_EQ(panel.CellHeight, 0);
  EXPECT_EQ(page->Scroller()->Count(), 0) << "the list has no source before the panel is measured";
  EXPECT_EQ(panel.Cells().size(), page->Catalogue().CategoryCount());
  app->WaitForIdle();

  const auto height = [&](const char* name) { return page->Child(name)->Require<RectTransform>()->Size().y; };
  EXPECT_GT(height(VerticalCategoryPanel::VERTICAL_MAIN_CATEGORY_PANEL), 300);
  EXPECT_FLOAT_EQ(panel.CellHeight, height(VerticalCategoryPanel::VERTICAL_MAIN_CATEGORY_PANEL) +
                                        height(VerticalCategoryPanel::VERTICAL_SUB_CATEGORY_PANEL));
  EXPECT_DOUBLE_EQ(page->Scroller()->EndOf(0) - page->Scroller()->StartOf(0), panel.CellHeight);
  const auto row = page->Scroller()->CellAt<UIShopCategoryPanelRow>(0);
  ASSERT_TRUE(row);
  EXPECT_TRUE(page->Child(VerticalCategoryPanel::VERTICAL_CATEGORY_PANEL)->IsInside(row->Object().Get()));
  EXPECT_THAT(CellsOn(panel), ElementsAre(0));

  app->Tap("피자");
  app->WaitForIdle();
  EXPECT_EQ(page->CurShopDataIdx(), 2u);
  EXPECT_THAT(CellsOn(panel), ElementsAre(2));
  page->ChangeSubCategory(1);
  app->Tap("피자");
  app->WaitForIdle();
  EXPECT_EQ(page->CurSubCategoryIdx(), 1) << "the same category chosen again starts no new list";
  EXPECT_THAT(CellsOn(panel), ElementsAre(2));
}

// With a single category no cell is on when the panel is built, as only category 1's would be; the page's first choice
// puts it on.
TEST_F(ShopPage, ASingleCategoryIsOnOnceThePageHasChosenIt) {
  UseTable({{0, {{.category = "가게", .couponList = {Coupon(1, 1000)}}}}});
  Open();
  ASSERT_EQ(page->VerticalPanel()->Cells().size(), 1u);
  EXPECT_THAT(CellsOn(*page->VerticalPanel()), ElementsAre(0));
}

// The sandbox's chicken category: its all-entry, then the order flipped and the filter to what may be bought.
TEST_F(ShopPage, CategoriesSortingAndTheBuyableFilter) {
  Open();
  EXPECT_EQ(app->TextOf("LPPoint_Text"), "12,500");
  EXPECT_EQ(app->TextOf("AvailableBuyCouponCount_Text"), "X 2");

  app->Tap("치킨");
  app->WaitForIdle();
  ASSERT_EQ(page->Catalogue().SubCategories(1).size(), 2u);
  const UIShopPage::SubCategoryData& all = page->Catalogue().SubCategories(1)[0];
  EXPECT_EQ(all.CategoryName, "치킨전체");
  EXPECT_EQ(all.CounponOrder, UIShopPage::CouponOrderType::Acending);
  EXPECT_THAT(Ids(page->CurrentCoupons()), ElementsAre(101, 102, 103));

  EXPECT_TRUE(page->Child("AcendingOrder")->ActiveSelf());
  EXPECT_FALSE(page->Child("DecendingOrder")->ActiveSelf());
  app->Tap("낮은 가격순");
  app->WaitForIdle();
  EXPECT_THAT(Ids(page->CurrentCoupons()), ElementsAre(103, 102, 101));
  EXPECT_FALSE(page->Child("AcendingOrder")->ActiveSelf());
  EXPECT_TRUE(page->Child("DecendingOrder")->ActiveSelf());
  app->Tap("높은 가격순");
  app->WaitForIdle();
  EXPECT_THAT(Ids(page->CurrentCoupons()), ElementsAre(101, 102, 103));

  // 302 is not sold this month, so only 301 may be bought.
  app->Tap("분식/도시락");
  app->WaitForIdle();
  EXPECT_THAT(Ids(page->CurrentCoupons()), ElementsAre(301, 302));
  EXPECT_TRUE(page->Child("RandomPickTicket")->ActiveSelf());
  EXPECT_FALSE(page->Child("BuyTicket")->ActiveSelf());
  app->Tap("전체 쿠폰");
  app->WaitForIdle();
  EXPECT_THAT(Ids(page->CurrentCoupons()), ElementsAre(301));
  EXPECT_FALSE(page->Child("RandomPickTicket")->ActiveSelf());
  EXPECT_TRUE(page->Child("BuyTicket")->ActiveSelf());
  EXPECT_TRUE(app->SeesText("구매 가능 쿠폰"));
  EXPECT_FALSE(app->SeesText("쿠폰 302"));
}

// Each chip names its sub-category. The chip of the page's sub-category is on and underlined; tapping it again keeps it
// so, and another chip takes both.
TEST_F(ShopPage, TheSubCategoryChipsMirrorThePagesChoice) {
  Open();
  app->Tap("치킨");
  app->WaitForIdle();
  const auto strip = page->Child<RecyclingList>("VerticalSubCategoryPanel");
  ASSERT_TRUE(strip);
  const auto all = strip->CellAt<UISubCategoryCell>(0);
  const auto second = strip->CellAt<UISubCategoryCell>(1);
  ASSERT_TRUE(all && second);
  EXPECT_EQ(all->Child<Text>("CategoryName_Text")->Value(), "치킨전체");
  EXPECT_TRUE(all->Child("SelectedLine_Img")->ActiveSelf());
  EXPECT_FALSE(second->Child("SelectedLine_Img")->ActiveSelf());

  app->Tap(second->Child("Category_Toggle"));
  app->WaitForIdle();
  EXPECT_EQ(page->CurSubCategoryIdx(), 1);
  EXPECT_TRUE(strip->CellAt<UISubCategoryCell>(1)->Child("SelectedLine_Img")->ActiveSelf());
  EXPECT_FALSE(strip->CellAt<UISubCategoryCell>(0)->Child("SelectedLine_Img")->ActiveSelf());

  app->Tap(strip->CellAt<UISubCategoryCell>(1)->Child("Category_Toggle"));
  app->WaitForIdle();
  EXPECT_EQ(page->CurSubCategoryIdx(), 1);
  EXPECT_TRUE(strip->CellAt<UISubCategoryCell>(1)->Child<Toggle>("Category_Toggle")->IsOn());
  EXPECT_TRUE(strip->CellAt<UISubCategoryCell>(1)->Child("SelectedLine_Img")->ActiveSelf());
}

// Equal prices keep the table's order both ways, so descending is not the reverse of ascending.
TEST_F(ShopPage, EqualPricesKeepTheTablesOrderInBothDirections) {
  UseTable(
      {{0, {{.category = "인기", .couponList = {Coupon(1, 300), Coupon(2, 100), Coupon(3, 300), Coupon(4, 200)}}}}});
  Open();
  EXPECT_THAT(Ids(page->CurrentCoupons()), ElementsAre(2, 4, 1, 3));
  page->ChangeCouponDataOrder(UIShopPage::CouponOrderType::Decending);
  EXPECT_THAT(Ids(page->CurrentCoupons()), ElementsAre(1, 3, 4, 2));
  page->ChangeCouponDataOrder(UIShopPage::CouponOrderType::Acending);
  EXPECT_THAT(Ids(page->CurrentCoupons()), ElementsAre(2, 4, 1, 3));
}

// The marker follows what the list holds after a sub-category change and after a coupon is removed, not only after a
// change of category.
TEST_F(ShopPage, TheEmptyMarkerIsTestedAgainAfterASubCategoryChangeAndARemoval) {
  UseTable({{0, {{.category = "인기", .couponList = {Coupon(1, 100)}}}},
            {1, {{.category = "있음", .couponList = {Coupon(11, 100)}}, {.category = "없음", .couponList = {}}}}});
  Open();
  page->ChangeShopDataIdx(1);
  EXPECT_FALSE(page->EmptyShown());
  page->ChangeSubCategory(2);
  EXPECT_TRUE(page->EmptyShown());
  page->ChangeSubCategory(1);
  EXPECT_FALSE(page->EmptyShown());

  page->RemoveCoupon(Coupon(11, 100));
  EXPECT_TRUE(page->EmptyShown());
  page->ChangeSubCategory(0);
  EXPECT_TRUE(page->EmptyShown()) << "the all-entry loses the coupon too";
  page->ChangeShopDataIdx(0);
  EXPECT_THAT(Ids(page->CurrentCoupons()), ElementsAre(1)) << "other categories keep theirs";
}

// A cell bound again to the coupon it shows takes the new stock and the new buyable flag.
TEST_F(ShopPage, ACellBoundAgainToItsCouponShowsTheNewStock) {
  Open();
  app->Tap("치킨");
  app->WaitForIdle();
  auto cells = Cells();
  ASSERT_FALSE(cells.empty());
  const auto cell = cells.front();
  ASSERT_EQ(cell->Coupon().id, 101u);
  EXPECT_TRUE(cell->EnableBuy());
  EXPECT_THAT(app->VisibleTexts(), testing::Contains(testing::HasSubstr("5장")));

  PlayerInfo::GetInstnace()->PurchaseCouponDic[101] = 1;  // the last one is still for sale
  page->Scroller()->ReloadKeepingPosition();
  app->WaitForIdle();
  EXPECT_THAT(app->VisibleTexts(), testing::Contains(testing::HasSubstr("1장")));
  EXPECT_FALSE(app->SeesText("품 절"));

  PlayerInfo::GetInstnace()->PurchaseCouponDic[101] = 0;
  page->Scroller()->ReloadKeepingPosition();
  app->WaitForIdle();
  ASSERT_EQ(page->Scroller()->CellAt<UIShopCell>(1), cell) << "the same cell shows the same coupon";
  EXPECT_FALSE(cell->EnableBuy());
  EXPECT_TRUE(app->SeesText("품 절"));
}

// A coupon sold out this month and one the month's purchase list does not name both read "품 절" and open their detail
// as not for sale: its buy button tells so and asks the server nothing.
TEST_F(ShopPage, ACouponSoldOutOrNotForSaleOpensItsDetailAsNotBuyable) {
  PlayerInfo::GetInstnace()->PurchaseCouponDic[301] = 0;
  Open();
  app->Tap("분식/도시락");
  app->WaitForIdle();
  for (const uint64_t id : {301u, 302u}) {
    SCOPED_TRACE(id);
    Ref<UIShopCell> cell;
    for (const auto& each : Cells()) {
      if (each->Coupon().id == id) cell = each;
    }
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->EnableBuy());
    EXPECT_EQ(cell->Child<Text>(UIShopCell::REMAINING_AMOUNT_TEXT)->Value(), UIShopCell::SOLD_OUT_MSG);
    app->Tap(cell->Child(UIShopCell::MORE_INFO_BUTTON));
    app->WaitFor("UILeafletMallCouponDetailPopUp");
    app->Tap("UILeafletMallCouponDetailPopUp/Buy_Btn");
    Confirm("판매가 모두 완료된 상품입니다.\n품절된 상품은 매월 재입고됩니다.");
    app->Tap("UILeafletMallCouponDetailPopUp/Close_Btn");
    app->WaitUntilGone("UILeafletMallCouponDetailPopUp");
  }
  EXPECT_EQ(server.Count("AI304"), 0);
}

// A title that wraps to two lines still leaves both prices inside the coupon's card.
TEST_F(ShopPage, ATwoLineTitleKeepsBothPricesInsideTheCard) {
  CouponData wrapped = Coupon(1, 6500);
  wrapped.title = "딸기 생크림 조각 케이크 두 조각 세트";
  UseTable({{0, {{.category = "인기", .couponList = {wrapped}}}}});
  Open();
  const auto cell = page->Scroller()->CellAt<UIShopCell>(1);
  ASSERT_TRUE(cell);
  const auto rectOf = [&](const char* name) { return cell->Child<RectTransform>(name)->ScreenRect(); };
  const Rect title = rectOf(UIShopCell::ITEM_NAME_TEXT);
  const Rect card = rectOf("Coupon_Card");
  ASSERT_GT(title.height, 1.5f * rectOf(UIShopCell::BUY_PRICE_TEXT).height) << "the title wraps";
  for (const char* price : {UIShopCell::BUY_PRICE_TEXT, UIShopCell::RANDOM_PICK_PRICE_TEXT}) {
    const Rect text = rectOf(price);
    EXPECT_GE(text.y, card.y) << price;
    EXPECT_LE(text.y + text.height, card.y + card.height) << price;
  }
}

// A coupon whose picture fails to download keeps its placeholder, while one whose picture arrives shows it.
TEST_F(ShopPage, ACouponWhosePictureFailsKeepsItsPlaceholder) {
  server.Fault("/pictures/coupon/cake.png", "status", -1, Json::Parse(R"({"status": 404})"));
  const std::string chicken = Row<LeafletMallDataTable>(1)->subCategory.at(0).couponList.at(0).img;
  CouponData shown = Coupon(1, 100);
  CouponData broken = Coupon(2, 200);
  shown.img = chicken;
  broken.img = chicken.substr(0, chicken.rfind('/')) + "/cake.png";
  UseTable({{0, {{.category = "인기", .couponList = {shown, broken}}}}});
  Open();
  const auto placeholderShown = [&](int row) {
    const auto cell = page->Scroller()->CellAt<UIShopCell>(row);
    return cell && cell->Child(UIShopCell::EMPTY_BOX_IMAGE)->ActiveSelf();
  };
  app->WaitUntil([&] { return !placeholderShown(1) && server.Count("/pictures/coupon/cake.png") > 0; });
  app->WaitForIdle();
  ASSERT_TRUE(page->Scroller()->CellAt<UIShopCell>(2));
  EXPECT_TRUE(placeholderShown(2));
  app->Shot("shop-picture-failed");
}

// The page keeps the pictures its coupons have shown: a coupon back in view shows its picture at once, without a new
// download, even after the scene's cache has let that picture go.
TEST_F(ShopPage, ACouponBackInViewShowsThePagesPictureWithoutANewDownload) {
  CouponData pictured = Coupon(1, 100);
  pictured.img = Row<LeafletMallDataTable>(1)->subCategory.at(0).couponList.at(0).img;
  const std::string path = pictured.img.substr(pictured.img.find("/pictures/"));
  std::vector<CouponData> coupons{pictured};
  for (uint64_t id = 2; id <= 20; ++id) coupons.push_back(Coupon(id, 100 + id));
  UseTable({{0, {{.category = "인기", .couponList = coupons}}}});
  Open();
  const auto list = page->Scroller();
  const auto pictureShown = [&] {
    const auto cell = list->CellAt<UIShopCell>(1);
    return cell && !cell->Child(UIShopCell::EMPTY_BOX_IMAGE)->ActiveSelf() &&
           cell->Child<RawImage>(UIShopCell::ITEM_IMG)->GetTexture();
  };
  app->WaitUntil(pictureShown);
  const int downloads = server.Count(path);
  ASSERT_GT(downloads, 0);

  // A pool full of pictures held elsewhere: the cache lets ours go as soon as the cell gives it back.
  auto& pool = SnapShotDownloadManager::OfScene()->PullList();
  for (int i = 0; i < static_cast<int>(SnapShotDownloadManager::MAX_PULL_COUNT); ++i) {
    pool["held elsewhere " + std::to_string(i)] = {nullptr, 1};
  }
  list->SetScrollPosition(list->EndOf(8));
  app->WaitUntil([&] { return !list->CellAt<UIShopCell>(1) && !pool.contains(pictured.img); });
  list->SetScrollPosition(0);
  app->WaitUntil([&] { return list->CellAt<UIShopCell>(1) != nullptr; });
  EXPECT_TRUE(pictureShown());
  app->WaitForIdle();
  EXPECT_EQ(server.Count(path), downloads);
}

// Giving the picture back twice, as a cell that is hidden again does, leaves another holder's reference alone.
TEST_F(ShopPage, AHiddenCellGivesBackOnlyThePictureItTook) {
  Open();
  const auto cell = Cells().at(0);
  const std::string url = cell->Coupon().img;
  app->WaitUntil([&] { return SnapShotDownloadManager::OfScene()->PullList().contains(url); });
  HeldPicture other;
  other.Load(url);
  const int held = SnapShotDownloadManager::OfScene()->PullList().at(url).RefCount;
  cell->ReleaseDownLoad();
  cell->ReleaseDownLoad();
  EXPECT_EQ(SnapShotDownloadManager::OfScene()->PullList().at(url).RefCount, held - 1);
}

// The strip shows strictly past the point 150 units before the grid has left the list.
TEST_F(ShopPage, TheStickyStripShowsStrictlyPastItsThreshold) {
  Open();
  const auto list = page->Scroller();
  const double threshold = list->EndOf(0) - UIShopPage::kStickyLead;
  list->SetScrollPosition(threshold + 1);
  app->WaitUntil([&] { return page->HorizontalPanelShown(); }, 2);
  list->SetScrollPosition(threshold);
  app->WaitUntil([&] { return !page->HorizontalPanelShown(); }, 2);
  // The position is looked at a few times a second, not on every move, and not while the page is away.
  list->SetScrollPosition(threshold + 1);
  page->Object()->SetActive(false);
  app->Wait(1);
  EXPECT_FALSE(page->HorizontalPanelShown());
  page->Object()->SetActive(true);
  app->WaitUntil([&] { return page->HorizontalPanelShown(); }, 2);

  const auto strip = page->Child<RecyclingList>(HorizontalCategoryPanel::HORIZONTAL_MAIN_CATEGORY_PANEL);
  app->WaitUntil([&] { return strip->CellAt<UIHorizontalCategoryCell>(1) != nullptr; });
  app->Tap(strip->CellAt<UIHorizontalCategoryCell>(1)->Object());
  app->WaitForIdle();
  EXPECT_EQ(page->CurShopDataIdx(), 1u);
  list->SetScrollPosition(0);
  app->WaitUntil([&] { return !page->HorizontalPanelShown(); }, 2);
}

// Each strip is a toggle group whose one toggle on is the page's choice, shown by its line; a tap moves both. Shown,
// the sticky panel's strip has the current sub-category in view.
TEST_F(ShopPage, TheStripsAreToggleGroupsOfThePagesChoice) {
  UseEightStores();
  Open();
  page->ChangeShopDataIdx(1);
  page->ChangeSubCategory(6);
  ScrollToStickyPanel();
  const auto list = page->Scroller();

  const auto strip = page->Child<RecyclingList>(HorizontalCategoryPanel::HORIZONTAL_SUB_CATEGORY_PANEL);
  const auto group = strip->Object()->GetComponent<ToggleGroup>();
  ASSERT_TRUE(group);
  const auto chip = [&](int row) { return strip->CellAt<UISubCategoryCell>(row); };
  const auto ons = [](const Ref<ToggleGroup>& of) {
    return std::ranges::count_if(of->Toggles(), [](const Ref<Toggle>& each) { return each->IsOn(); });
  };
  app->WaitUntil([&] { return chip(6) != nullptr; });
  app->Shot("shop-sticky-strips");
  EXPECT_EQ(group->Selected(), chip(6)->Child<Toggle>("Category_Toggle"));
  EXPECT_EQ(ons(group), 1);
  ASSERT_TRUE(chip(7));
  app->Tap(chip(7)->Child("Category_Toggle"));
  app->WaitForIdle();
  EXPECT_EQ(page->CurSubCategoryIdx(), 7);
  EXPECT_EQ(ons(group), 1);
  EXPECT_TRUE(chip(7)->Child("SelectedLine_Img")->ActiveSelf());
  EXPECT_FALSE(chip(6)->Child("SelectedLine_Img")->ActiveSelf());

  list->SetScrollPosition(list->EndOf(0));  // the new coupons start from the top
  app->WaitForIdle();
  const auto categories = page->Child<RecyclingList>(HorizontalCategoryPanel::HORIZONTAL_MAIN_CATEGORY_PANEL);
  const auto categoryGroup = categories->Object()->GetComponent<ToggleGroup>();
  ASSERT_TRUE(categoryGroup);
  const auto category = [&](int row) { return categories->CellAt<UIHorizontalCategoryCell>(row); };
  ASSERT_TRUE(category(0) && category(1));
  EXPECT_EQ(categoryGroup->Selected(), category(1)->Child<Toggle>("Category_Toggle"));
  EXPECT_FALSE(category(1)->Child("Unselected_Obj")->ActiveSelf());
  app->Tap(category(0)->Object());
  app->WaitForIdle();
  EXPECT_EQ(page->CurShopDataIdx(), 0u);
  EXPECT_EQ(ons(categoryGroup), 1);
  EXPECT_TRUE(category(0)->Child("SelectedLine_Img")->ActiveSelf());
  EXPECT_TRUE(category(1)->Child("Unselected_Obj")->ActiveSelf());
  EXPECT_EQ(ons(page->Child<RecyclingList>("VerticalSubCategoryPanel")->Object()->GetComponent<ToggleGroup>()), 1);
}

// Both panels show each category's button sprite of the category sheet, by the category's button name; a category the
// sheet has no sprite for, or one past the names, shows none.
TEST_F(ShopPage, TheCategoryCellsShowTheirButtonsSpriteOfTheCategorySheet) {
  UseEightStores(14);
  Open();
  const auto& buttons = DataTableManager::LeafletMallCategoryButtonNameArray;
  const auto& cells = page->VerticalPanel()->Cells();
  ASSERT_EQ(cells.size(), buttons.size());
  for (size_t idx = 0; idx < cells.size(); ++idx) {
    EXPECT_EQ(cells[idx]->Child<Image>("Icon_Img")->GetSprite().Name(), buttons[idx]) << idx;
  }
  page->ChangeShopDataIdx(1);  // long enough to scroll the panel away
  ScrollToStickyPanel();
  const auto strip = page->Child<RecyclingList>(HorizontalCategoryPanel::HORIZONTAL_MAIN_CATEGORY_PANEL);
  app->WaitUntil([&] { return strip->CellAt<UIHorizontalCategoryCell>(2) != nullptr; });
  for (int row = 0; row <= 2; ++row) {
    const auto icon = strip->CellAt<UIHorizontalCategoryCell>(row)->Child<Image>("Category_Img");
    ASSERT_TRUE(icon) << row;
    EXPECT_EQ(icon->GetSprite().Name(), buttons[static_cast<size_t>(row)]) << row;
  }
  EXPECT_FALSE(HorizontalCategoryPanel::GetCategoryIconSprite(-1));
  EXPECT_FALSE(HorizontalCategoryPanel::GetCategoryIconSprite(static_cast<int>(buttons.size())));
  app->Shot("shop-sticky-categories");
}

// A category change puts the category before the chosen one a quarter of the way into the sticky category strip, so
// that the chosen one shows between its neighbours; the first category leaves the strip at its start.
TEST_F(ShopPage, TheStickyCategoryStripHasTheChosenCategoryAQuarterIn) {
  UseEightStores(14);
  Open();
  const auto strip = page->Child<RecyclingList>(HorizontalCategoryPanel::HORIZONTAL_MAIN_CATEGORY_PANEL);
  const double width = strip->Object()->Require<RectTransform>()->Size().x;
  page->ChangeShopDataIdx(10);
  EXPECT_NEAR(strip->StartOf(9) - strip->ScrollPosition(), 0.25 * width, 24);
  page->ChangeShopDataIdx(0);
  EXPECT_EQ(strip->ScrollPosition(), 0);
}

// A sub-category chosen while the sticky panel shows moves the panel's own strip to it, and leaves the sticky strip,
// where the finger is, as it was.
TEST_F(ShopPage, AChoiceOnTheStickyStripMovesOnlyThePanelsStrip) {
  UseEightStores();
  Open();
  page->ChangeShopDataIdx(1);
  ScrollToStickyPanel();
  const auto sticky = page->Child<RecyclingList>(HorizontalCategoryPanel::HORIZONTAL_SUB_CATEGORY_PANEL);
  const auto categories = page->Child<RecyclingList>(HorizontalCategoryPanel::HORIZONTAL_MAIN_CATEGORY_PANEL);
  sticky->SetScrollPosition(0);
  const double categoriesAt = categories->ScrollPosition();

  page->ChangeSubCategory(5);
  EXPECT_EQ(sticky->ScrollPosition(), 0);
  EXPECT_EQ(categories->ScrollPosition(), categoriesAt);
  const auto panelStrip = page->Child<RecyclingList>("VerticalSubCategoryPanel");
  app->WaitUntil([&] { return panelStrip->CellAt<UISubCategoryCell>(5) != nullptr; }, 2);
  EXPECT_EQ(panelStrip->Object()->GetComponent<ToggleGroup>()->Selected(),
            panelStrip->CellAt<UISubCategoryCell>(5)->Child<Toggle>("Category_Toggle"));
}

// Showing the sticky panel again brings its sub-category strip back to the current chip and leaves its category strip
// where the finger last left it.
TEST_F(ShopPage, ShowingTheStickyPanelMovesOnlyItsSubCategoryStrip) {
  UseEightStores(14);
  Open();
  page->ChangeShopDataIdx(1);
  page->ChangeSubCategory(6);
  ScrollToStickyPanel();
  const auto sticky = page->Child<RecyclingList>(HorizontalCategoryPanel::HORIZONTAL_SUB_CATEGORY_PANEL);
  const auto categories = page->Child<RecyclingList>(HorizontalCategoryPanel::HORIZONTAL_MAIN_CATEGORY_PANEL);
  const double subAt = sticky->ScrollPosition();
  sticky->SetScrollPosition(0);
  categories->SetScrollPosition(categories->ScrollPosition() + 40);
  ASSERT_GT(categories->ScrollPosition(), 0);
  const double categoriesAt = categories->ScrollPosition();

  page->Scroller()->SetScrollPosition(0);
  app->WaitUntil([&] { return !page->HorizontalPanelShown(); }, 2);
  ScrollToStickyPanel();
  EXPECT_EQ(sticky->ScrollPosition(), subAt);
  EXPECT_EQ(categories->ScrollPosition(), categoriesAt);
}

// The balance's plus opens the point history. The count's plus says where the month's purchases come from, with one
// button that leads to the grades and leaves the notice open beneath them.
TEST_F(ShopPage, ThePlusButtonsOpenThePointHistoryAndTheGrades) {
  Open();
  app->Tap("TPPlus_Btn");
  app->WaitFor("UILPUsageHistoryPopUp");
  HidePopup<UILPUsageHistoryPopUp>();
  app->WaitUntilGone("UILPUsageHistoryPopUp");

  app->Tap("CouponPlus_Btn");
  app->WaitForText(UIShopPage::COUPON_PLUS_MESSAGE);
  EXPECT_FALSE(app->Sees("UINoticePopUp/No_Btn"));
  app->Tap("레벨업 안내");
  app->WaitFor("UIVipInfoPopUp");
  EXPECT_TRUE(FindOpenPopup<UINoticePopUp>());
}

// The balance groups its thousands and shows nothing for 0; the month's count never goes below 0, and lights the shop's
// red dot only when there is one left.
TEST_F(ShopPage, TheHeaderShowsTheBalanceAndTheMonthsPurchasesLeft) {
  Open();
  const auto player = PlayerInfo::GetInstnace();
  struct Case {
    uint64_t points;
    uint32_t bought;
    const char* balance;
    const char* count;
  };
  for (const Case& c : {Case{0, 0, "", "X 2"}, Case{1234567, 1, "1,234,567", "X 1"}, Case{999, 2, "999", "X 0"},
                        Case{5, 7, "5", "X 0"}}) {
    player->MyInfo().monthly_buy_coupon_count = c.bought;
    player->SetHaveLeafletPoint(c.points + 1);
    player->SetHaveLeafletPoint(c.points);
    app->Step();
    EXPECT_EQ(page->Child<Text>(UIShopPage::LP_POINT_TEXT)->Value(), c.balance) << c.points;
    EXPECT_EQ(page->Child<Text>(UIShopPage::AVAILABLE_BUY_COUPON_COUNT)->Value(), c.count) << c.bought;
    EXPECT_EQ(RedDotManager::Instance()->IsActive(ReddotType::Shop), std::string(c.count) != "X 0") << c.bought;
  }
}

}  // namespace
}  // namespace Trovi
