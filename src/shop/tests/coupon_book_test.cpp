#include <gmock/gmock.h>

#include "core/popup/ui_popup_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "main/events/event_status_check_manager.h"
#include "net/images/snapshot_download_manager.h"
#include "shop/coupons/ui_coupon_book_cell.h"
#include "shop/coupons/ui_coupon_book_event_tab.h"
#include "shop/coupons/ui_coupon_book_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using SEND_STATE = UICouponBookPopUp::SEND_STATE;

// The ready member's book has three coupons: the chicken complete, the pizza complete and sold out, the coffee with
// its second piece only.
class CouponBookTest : public AppTest {
 protected:
  void SetUp() override {
    StartAtHome();
    book = ShowPopup<UICouponBookPopUp>();
    app->WaitForIdle();
  }

  Ref<UICouponBookCell> Row(int index) {
    return book->Child<RecyclingList>("Scroller")->CellAt<UICouponBookCell>(index);
  }

  // A child of half `item` (1 or 2) of a row.
  Ref<SceneObject> Part(int row, int item, std::string_view name) {
    return Row(row)->Child("Item_" + std::to_string(item))->Child(name);
  }

  // The references that the scene's cache counts for the address.
  static int References(const std::string& url) {
    const auto& pool = SnapShotDownloadManager::Instance()->PullList();
    const auto entry = pool.find(url);
    return entry == pool.end() ? 0 : entry->second.RefCount;
  }

  // Ten coupons without pieces; only the last two, in a row far below the screen, have a picture, and it is the same.
  static std::string TenCouponsSharing(const std::string& picture) {
    std::string list;
    for (int i = 0; i < 10; ++i) {
      list += std::string(i ? "," : "") + R"({"idx": )" + std::to_string(i + 1) +
              R"(, "coupon_count": 1, "thumbnail": ")" + (i >= 8 ? picture : "") + R"(", "pieces": []})";
    }
    return R"({"result": "ok", "result_text": "", "available_quantity": 5, "couponList": [)" + list + "]}";
  }

  // Lets ten minutes pass, so that the book asks for its list again, and waits for its pictures.
  void NextList(const std::string& reply) {
    const int asked = server.Count("AI501");
    server.Reply("AI501", reply);
    app->Skip(UICouponBookPopUp::REQUEST_DELAY_TIME + 1);
    app->WaitUntil([&] { return server.Count("AI501") == asked + 1 && book->State() == SEND_STATE::COMPLETE; });
    app->WaitForIdle();
  }

  Ref<UICouponBookPopUp> book;
};

TEST_F(CouponBookTest, TheListComesInRowsOfTwoAndIsAskedForAgainEveryTenMinutes) {
  EXPECT_EQ(book->State(), SEND_STATE::COMPLETE);
  EXPECT_FALSE(app->Find("Block_Img"));
  EXPECT_EQ(app->TextOf("CouponCount_Text"), "5");
  EXPECT_EQ(book->GetNumberOfCells(*book->Child<RecyclingList>("Scroller")), 2);
  EXPECT_TRUE(Row(1)->Half(0).Record());
  EXPECT_FALSE(Row(1)->Half(1).Record()) << "an odd list leaves the last half empty";
  EXPECT_FALSE(Row(1)->Child("Item_2")->ActiveSelf());
  EXPECT_EQ(server.Count("AI501"), 1);

  app->Skip(UICouponBookPopUp::REQUEST_DELAY_TIME + 1);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI501"), 2);
}

TEST_F(CouponBookTest, AHalfShowsOnlyItsOwnRecordsPicturesFromTheBooksTable) {
  auto& half = Row(0)->Half(0);
  const auto* chicken = book->Coupon(0);
  const auto* coffee = book->Coupon(2);
  ASSERT_EQ(half.Record(), chicken);
  EXPECT_TRUE(half.Record() && half.Record()->coupon_count == 20);
  app->WaitUntil([&] { return half.Thumbnail()->GetTexture() && half.PieceImage(0)->GetTexture(); });
  EXPECT_EQ(half.Thumbnail()->GetTexture(), book->GetTexture(chicken->thumbnail));
  EXPECT_EQ(half.PieceImage(0)->GetTexture(), book->GetTexture(chicken->pieces[0].thumbnail));
  EXPECT_EQ(References(chicken->thumbnail), 1) << "the half shows the book's picture and takes no reference itself";

  // Recycled for the coffee, of which only the second piece is held: no chicken piece stays behind.
  app->WaitUntil([&] { return book->GetTexture(coffee->thumbnail) && book->GetTexture(coffee->pieces[1].thumbnail); });
  half.SetData(coffee, 1, 5, *book);
  EXPECT_EQ(half.Thumbnail()->GetTexture(), book->GetTexture(coffee->thumbnail));
  EXPECT_FALSE(half.PieceImage(0)->GetTexture());
  EXPECT_EQ(half.PieceImage(0)->Object()->Get("opacity").AsDouble(), 0);
  EXPECT_EQ(half.PieceImage(1)->GetTexture(), book->GetTexture(coffee->pieces[1].thumbnail));
  EXPECT_EQ(half.PieceImage(1)->Object()->Get("opacity").AsDouble(), 1);
  EXPECT_FALSE(half.PieceImage(3)->GetTexture());
  EXPECT_FALSE(Part(0, 1, "AcquireButton")->ActiveSelf());

  // The same record again redraws nothing, even with a count changed behind it.
  book->Coupon(2)->coupon_total_count_msg = "바뀜";
  half.SetData(coffee, 1, 5, *book);
  EXPECT_NE(Part(0, 1, "TotalCount")->Get("text").AsString(), "바뀜");
}

// Two held pieces share a picture that is not in the cache yet: the one download shows on both.
TEST_F(CouponBookTest, APictureThatArrivesLaterShowsOnEveryHeldPieceOfItsAddress) {
  const std::string shared = book->Coupon(2)->pieces[0].thumbnail;
  NextList(R"({"result": "ok", "result_text": "", "available_quantity": 5, "couponList": [{"idx": 1,
    "coupon_count": 1, "thumbnail": "", "pieces": [{"id": 0, "aquired": 1, "thumbnail": ")" +
           shared + R"("},
    {"id": 1, "aquired": 1, "thumbnail": ")" +
           shared + R"("}, {"id": 2, "aquired": 0, "thumbnail": ")" + shared + R"("}]}]})");
  auto& half = Row(0)->Half(0);
  app->WaitUntil([&] { return half.PieceImage(0)->GetTexture() != nullptr; });
  EXPECT_EQ(half.PieceImage(1)->GetTexture(), half.PieceImage(0)->GetTexture());
  EXPECT_EQ(half.PieceImage(1)->Object()->Get("opacity").AsDouble(), 1);
  EXPECT_FALSE(half.PieceImage(2)->GetTexture()) << "a piece not held stays clear";
  EXPECT_EQ(half.PieceImage(2)->Object()->Get("opacity").AsDouble(), 0);
}

TEST_F(CouponBookTest, TheBookHoldsEveryPictureOfItsListUntilTheNextListOrItsEnd) {
  const std::string chicken = book->Coupon(0)->thumbnail;
  const std::string heldPiece = book->Coupon(0)->pieces[0].thumbnail;
  const std::string unheldPiece = book->Coupon(2)->pieces[0].thumbnail;
  app->WaitUntil([&] { return book->GetTexture(chicken) && book->GetTexture(heldPiece); });
  EXPECT_FALSE(book->GetTexture(unheldPiece)) << "a piece not held is not asked for";

  // A picture shown by no half, asked for twice while it downloads: one reference, one texture kept.
  NextList(TenCouponsSharing(unheldPiece));
  ASSERT_FALSE(book->Child<RecyclingList>("Scroller")->CellAt<UICouponBookCell>(4)) << "the last row is off the screen";
  app->WaitUntil([&] { return book->GetTexture(unheldPiece) != nullptr; });
  EXPECT_EQ(References(unheldPiece), 1);
  EXPECT_FALSE(book->GetTexture(chicken));
  EXPECT_EQ(References(chicken), 0) << "the list before gave its pictures back";

  // Asked for twice once it is in the cache: a reference for each.
  NextList(TenCouponsSharing(unheldPiece));
  EXPECT_EQ(References(unheldPiece), 2);

  book->Close();
  app->WaitUntil([&] { return !book; });
  EXPECT_EQ(References(unheldPiece), 0);
}

TEST_F(CouponBookTest, ASoldOutCouponIsTakenAsPointsAndSpendsAChance) {
  app->Tap(Part(0, 2, "AcquireButton"));
  app->WaitForText("상품이 모두 매진 되었습니다.\nTP로 받으시겠습니까?\n(2500TP)\n\n남은 쿠폰 획득 기회 : 5");
  app->Tap("UINoticePopUp/Yes_Btn");
  Confirm("2500TP 로 교환 되었습니다.");
  EXPECT_TRUE(app->Logged("coupon book claim"));
  EXPECT_EQ(EventStatusCheckManager::Instance()->StatusData()->basketball_available_quantity, 4);
  EXPECT_EQ(app->TextOf("CouponCount_Text"), "4");
  EXPECT_EQ(book->Coupon(1)->pieces[0].aquired, 0) << "the pieces are spent";
  EXPECT_FALSE(Part(0, 2, "AcquireButton")->ActiveSelf());
  EXPECT_FALSE(Part(0, 2, "PieceImg_0")->Get("opacity").AsDouble());
}

TEST_F(CouponBookTest, TheEventStripShowsOnlyTheTabsItIsGiven) {
  const auto strip = book->Child("EventTab")->GetComponent<UICouponBookEventTab>();
  ASSERT_TRUE(strip);
  EXPECT_FALSE(strip->PrefabEventTabButton->ActiveSelf());
  EXPECT_TRUE(strip->EventTabButtonList.empty());

  strip->AddTabButton({.CategoryName = "치킨"});
  ASSERT_EQ(strip->EventTabButtonList.size(), 1u);
  const auto tab = strip->EventTabButtonList[0];
  EXPECT_TRUE(tab->Object()->ActiveSelf());
  EXPECT_EQ(tab->Object()->Parent(), strip->PrefabEventTabButton->Parent());
  EXPECT_EQ(tab->NameLabel->Value(), "치킨");
  EXPECT_FALSE(strip->PrefabEventTabButton->ActiveSelf()) << "the template tab stays hidden";
}

TEST_F(CouponBookTest, ThePlusButtonSellsChancesAndTheCountFollowsThePurchase) {
  app->Tap("CouponPlus_Btn");
  app->WaitForText("AR 농구 기회 5회를\n1,200원에 구매하시겠습니까?");
  app->Tap("UINoticePopUp/Yes_Btn");
  app->Tap("Pay_Btn");
  app->WaitUntil([&] { return app->TextOf("CouponCount_Text") == "10"; });
  EXPECT_EQ(server.Count("AI501"), 1) << "the count follows the purchase without asking for the list again";
}

TEST_F(CouponBookTest, AnEndedEventClosesTheBook) {
  server.Reply("AI500", R"({"result": "ok", "result_text": "", "game_status": 0, "coupon_quantity": 3,
                            "available_quantity": 2, "exchange_lp": 0})");
  app->Tap(Part(0, 1, "AcquireButton"));
  Confirm("쿠폰 이벤트가 종료 되었습니다.");
  app->WaitUntilGone("UICouponBookPopUp");
  EXPECT_EQ(server.Count("AI503"), 0);
}

}  // namespace
}  // namespace Trovi
