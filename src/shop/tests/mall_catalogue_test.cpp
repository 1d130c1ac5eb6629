/*
 * Checks the arithmetic and ordering behind the mall tabs without starting the app. The catalogue
 * tests share a fixture that holds table rows in a map, builds the catalogue through a lookup into
 * that map, and then compares coupon ids by category, sub-category and list type. A test that
 * needs other rows changes the map before it builds, while sorting and removal come after the
 * build. The last two tests call free functions for the category grid and the battery offer, with
 * plain numbers and a small price function in place of tables.
 */
#include <gmock/gmock.h>

#include "shop/mall/mall_tabs.h"
#include "shop/mall/shop_catalogue.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using CouponData = LeafletMallDataTable::CouponData;
using Type = ShopCatalogue::CouponDataType;
using Order = ShopCatalogue::CouponOrderType;

// Every coupon gets the same title, so the tests tell coupons apart by id and order them by price
// alone.
CouponData Coupon(uint64_t id, uint64_t price) { return {.id = id, .title = "쿠폰", .buyLeafletPoint = price}; }

LeafletMallDataTable Category(uint64_t key, std::vector<LeafletMallDataTable::SubCategoryData> subs) {
  LeafletMallDataTable row;
  row.ctype = key;
  row.subCategory = std::move(subs);
  return row;
}

std::vector<uint64_t> Ids(const std::vector<CouponData>& coupons) {
  std::vector<uint64_t> ids;
  for (const auto& coupon : coupons) ids.push_back(coupon.id);
  return ids;
}

class ShopCatalogueTest : public testing::Test {
 protected:
  // The lookup answers null for a key without a row, which is how a gap reaches the catalogue. The
  // purchases map coupon ids to the number left; coupons absent from it stay out of the buying
  // list.
  void Build(size_t rowCount, const std::map<uint64_t, uint32_t>& purchases = {}) {
    catalogue.Build(
        rowCount,
        [this](uint64_t key) -> const LeafletMallDataTable* {
          const auto found = rows.find(key);
          return found == rows.end() ? nullptr : &found->second;
        },
        purchases);
  }

  // Coupon 23 stands in both sub-categories of row 2, and 21 and 23 share a price, so these rows
  // exercise both repeats and ties.
  std::map<uint64_t, LeafletMallDataTable> rows{
      {0, Category(0, {{.category = "인기", .couponList = {Coupon(1, 500), Coupon(2, 100)}}})},
      {2, Category(2, {{.category = "화덕", .couponList = {Coupon(21, 300), Coupon(22, 100), Coupon(23, 300)}},
                       {.category = "조각", .couponList = {Coupon(24, 200), Coupon(23, 300)}}})},
  };
  ShopCatalogue catalogue;
};

// Rows 0 and 2 of three: row 1 is missing and stands as an empty category; the first category has no all-entry.
TEST_F(ShopCatalogueTest, AKeyGapIsAnEmptyCategoryAndAllEntriesGatherEverySubCategory) {
  Build(3, {{22, 1}, {23, 0}});
  ASSERT_EQ(catalogue.CategoryCount(), 3u);
  EXPECT_TRUE(catalogue.SubCategories(1).empty());
  EXPECT_TRUE(catalogue.IsEmpty(1, 0));
  EXPECT_THAT(Ids(catalogue.Coupons(1, 0, Type::Random)), ElementsAre());

  ASSERT_EQ(catalogue.SubCategories(0).size(), 1u);
  EXPECT_EQ(catalogue.SubCategories(0)[0].CategoryName, "인기");
  EXPECT_THAT(Ids(catalogue.Coupons(0, 0, Type::Random)), ElementsAre(2, 1));

  const auto& pizza = catalogue.SubCategories(2);
  // Two sub-categories plus the all-entry in front: index 0 gathers everything, 1 is the first
  // sub-category of the row and 2 the second.
  ASSERT_EQ(pizza.size(), 3u);
  EXPECT_EQ(pizza[0].CategoryName, "피자전체");
  // Stable: equal prices keep the table's order, sub-categories in turn.
  EXPECT_THAT(Ids(pizza[0].RandomCouponList), ElementsAre(22, 24, 21, 23, 23));
  EXPECT_THAT(Ids(pizza[0].BuyCouponList), ElementsAre(22, 23, 23));  // listed, whatever is left
  EXPECT_THAT(Ids(pizza[1].RandomCouponList), ElementsAre(22, 21, 23));
}

TEST_F(ShopCatalogueTest, RowsBeyondTheNamesAreLeftOut) {
  for (uint64_t key = 3; key < 20; ++key)
    rows[key] = Category(key, {{.category = "가게", .couponList = {Coupon(key, 1)}}});
  Build(20);
  // Keys 0 to 13 are kept; 14 to 19 are dropped although the lookup would find them.
  EXPECT_EQ(catalogue.CategoryCount(), 14u);
  EXPECT_EQ(catalogue.SubCategories(13)[0].CategoryName, "문화/도서전체");
  EXPECT_TRUE(catalogue.SubCategories(14).empty());
}

TEST_F(ShopCatalogueTest, DescendingKeepsEqualPricesInTheirOrderAndAscendingComesBack) {
  Build(3);
  catalogue.Order(2, 1, Order::Decending);
  // Not the ascending list reversed, which would give 23, 21, 22: the two at 300 keep 21 before
  // 23, then comes 22 at 100.
  EXPECT_THAT(Ids(catalogue.Coupons(2, 1, Type::Random)), ElementsAre(21, 23, 22));
  EXPECT_THAT(Ids(catalogue.Coupons(2, 0, Type::Random)), ElementsAre(22, 24, 21, 23, 23));  // only the chosen one
  catalogue.Order(2, 1, Order::Acending);
  EXPECT_THAT(Ids(catalogue.Coupons(2, 1, Type::Random)), ElementsAre(22, 21, 23));
  catalogue.Order(2, 9, Order::Decending);  // no such sub-category
}

// A sold-out coupon leaves every sub-category of its category, and the empty test follows it.
TEST_F(ShopCatalogueTest, RemovingACouponEmptiesWhatHeldOnlyIt) {
  rows[0] = Category(0, {{.category = "인기", .couponList = {Coupon(23, 300)}}});
  Build(3, {{23, 1}});
  catalogue.Remove(2, 23);
  // Both copies of 23 go from the all-entry, one from each sub-category.
  EXPECT_THAT(Ids(catalogue.Coupons(2, 0, Type::Random)), ElementsAre(22, 24, 21));
  EXPECT_THAT(Ids(catalogue.Coupons(2, 0, Type::Buying)), ElementsAre());
  EXPECT_THAT(Ids(catalogue.Coupons(2, 2, Type::Random)), ElementsAre(24));
  EXPECT_THAT(Ids(catalogue.Coupons(0, 0, Type::Random)), ElementsAre(23));  // other categories keep it
  catalogue.Remove(2, 24);
  // The second sub-category held only 24 and 23, both now removed; the first still has 21 and 22.
  EXPECT_TRUE(catalogue.IsEmpty(2, 2));
  EXPECT_FALSE(catalogue.IsEmpty(2, 1));
}

// Row counts, and the numbers of each row: those past the table stay, while the reserved 10 and those without a name
// (14 and 15) hold no category.
TEST(LeafletMallTab, RowsHoldThreeCategoriesAndHideOnlyTheReservedAndTheUnnamed) {
  EXPECT_EQ(LeafletMallRowCount(8), 3);
  EXPECT_EQ(LeafletMallRowCount(9), 3);
  // Counts round up to whole rows of three, so 9 fills three rows and 10 opens a fourth.
  EXPECT_EQ(LeafletMallRowCount(10), 4);
  EXPECT_EQ(LeafletMallRowCount(14), 5);
  EXPECT_THAT(LeafletMallRow(0), ElementsAre(1, 2, 3));
  // Numbering starts at 1, so row 2 begins at 2 * 3 + 1 = 7.
  EXPECT_THAT(LeafletMallRow(2), ElementsAre(7, 8, 9));
  EXPECT_THAT(LeafletMallRow(3), ElementsAre(kNoCategory, 11, 12));
  EXPECT_THAT(LeafletMallRow(4), ElementsAre(13, kNoCategory, kNoCategory));
}

TEST(CashMallTab, TheOfferPricesTheNextPackAndShowsTheLimitFromTheLastRowOn) {
  // Prices purchase n at n * 1100 and has no row outside 1 to 20.
  const auto money = [](uint64_t n) -> std::optional<uint32_t> {
    return n >= 1 && n <= 20 ? std::optional<uint32_t>(n * 1100) : std::nullopt;
  };
  // Three bought means the offer is for the fourth: the text counts 3 of 20, the price is 4 * 1100
  // = 4,400.
  const BatteryOffer third = NextBatteryOffer(3, 20, money);
  EXPECT_EQ(third.Name, "베터리 구매");
  EXPECT_EQ(third.Desc, "베터리 구매 재한(3/20)");
  EXPECT_EQ(third.Price, "(4,400원)");
  EXPECT_EQ(NextBatteryOffer(0, 20, money).Price, "(1,100원)");
  for (const uint64_t bought : {20u, 21u, 40u}) {
    const BatteryOffer limit = NextBatteryOffer(bought, 20, money);
    EXPECT_EQ(limit.Desc, "배터리 구매 한도(20개)를 초과") << bought;
    EXPECT_EQ(limit.Price, "(새벽 4시 초기화)") << bought;
  }
  // A table that lacks the next row shows the limit rather than a price it does not have.
  const auto gap = [&](uint64_t n) { return n == 4 ? std::nullopt : money(n); };
  EXPECT_EQ(NextBatteryOffer(3, 20, gap).Desc, "배터리 구매 한도(20개)를 초과");
  // Only the missing row is affected: with four bought, row 5 is there and the offer returns.
  EXPECT_EQ(NextBatteryOffer(4, 20, gap).Desc, "베터리 구매 재한(4/20)");
}

}  // namespace
}  // namespace Trovi
