#include "tests/fixture.h"

namespace sandbox {
namespace {

class LeafletMall : public SandboxTest {
 protected:
  Json Buy(int id) { return Send("AI304", {{"coupon_id", std::to_string(id)}}); }
  Json Enter(int id) { return Send("AI309", {{"coupon_id", std::to_string(id)}}); }
  int64_t Left(int id) {
    const Json list = Send("AI217");
    for (const Json& row : list.at("coupon_list")) {
      if (row.at("id") == id) return std::stoll(row.at("monthly_remaining_quantity").get<std::string>());
    }
    return -1;
  }
  int64_t Points() { return MyInfo().at("haveLeafletPoint"); }
};

// The ready member's grade grants two purchases a month. Each moves points, stock, the month's count and the coupon
// box once; a sold-out coupon and the spent rights move nothing.
TEST_F(LeafletMall, PurchasesMoveStockRightsAndPointsOnce) {
  Control("member", {{"points", 50000}});
  const size_t held = Send("AI207").at("myPage").at("myCoupon").size();

  const Json bought = Buy(103);  // 반반 치킨 + 콜라, 21,000 points, one in stock
  ASSERT_EQ(bought.at("result"), "ok") << bought;
  EXPECT_EQ(bought.at("my_leaflet_point"), 29000);
  EXPECT_EQ(bought.at("coupon_data").at("monthlyRemainingQuantity"), 0);
  EXPECT_EQ(Left(103), 0);
  EXPECT_EQ(MyInfo().at("monthly_buy_coupon_count"), 1);

  EXPECT_EQ(Buy(103).at("result"), "soldout");
  EXPECT_EQ(Points(), 29000);

  ASSERT_EQ(Buy(102).at("result"), "ok");
  EXPECT_EQ(Left(102), 2);
  const Json refused = Buy(101);
  EXPECT_EQ(refused.at("result"), "monthly_sold_out");
  EXPECT_EQ(Points(), 10000);
  EXPECT_EQ(Left(101), 5);
  EXPECT_EQ(MyInfo().at("monthly_buy_coupon_count"), 2);
  EXPECT_EQ(Send("AI207").at("myPage").at("myCoupon").size(), held + 2);

  // A new month restores the stock and the rights.
  Wait(31 * 86400);
  LogIn(kId, kPassword);
  EXPECT_EQ(Left(103), 1);
  EXPECT_EQ(MyInfo().at("monthly_buy_coupon_count"), 0);
}

TEST_F(LeafletMall, ShortPointsAndUnknownCouponsAreRefused) {
  Control("member", {{"points", 100}});
  EXPECT_EQ(Buy(101).at("result"), "not_enough_point");
  EXPECT_EQ(Buy(99999).at("result"), "error");
  EXPECT_EQ(Points(), 100);
  EXPECT_EQ(MyInfo().at("monthly_buy_coupon_count"), 0);
}

// Entries cost the entry price whatever they draw; only a win fills the coupon box and takes stock. Entries use no
// monthly rights. A coupon without stock of its own (202 is never sold outright) can still be won.
TEST_F(LeafletMall, RaffleEntriesAreDrawnAsTheyAreEntered) {
  Control("member", {{"points", 100000}});
  Control("seed", {{"seed", 7}});
  int wins = 0;
  int64_t points = 100000;
  for (int round = 0; round < 20; ++round) {
    const size_t held = Send("AI207").at("myPage").at("myCoupon").size();
    const Json entry = Enter(402);
    ASSERT_EQ(entry.at("result"), "ok") << entry;
    points -= 46;  // 카페 라떼 Tall
    EXPECT_EQ(entry.at("my_leaflet_point"), points);
    const bool won = entry.at("entry_result") == "success";
    wins += won ? 1 : 0;
    EXPECT_EQ(Send("AI207").at("myPage").at("myCoupon").size(), held + (won ? 1 : 0));
  }
  EXPECT_GT(wins, 0);
  EXPECT_LT(wins, 20);
  EXPECT_EQ(Left(402), 10 - wins);
  EXPECT_EQ(MyInfo().at("monthly_buy_coupon_count"), 0);
}

}  // namespace
}  // namespace sandbox
