#include <gmock/gmock.h>

#include "api/game_actions.h"
#include "core/config/global_config.h"
#include "core/config/main_tutorial_type.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "main/events/event_status_check_manager.h"
#include "main/shell/ui_main_page_manager.h"
#include "main/tutorial/first_visit_overlay.h"
#include "net/images/snapshot_download_manager.h"
#include "net/images/url_picture.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/shop_tables.h"
#include "shop/coupons/ui_coupon_collection_cell.h"
#include "shop/coupons/ui_coupon_collection_detail_popup.h"
#include "shop/coupons/ui_coupon_inventory_cell.h"
#include "shop/coupons/ui_coupon_page.h"
#include "shop/coupons/ui_my_inventory_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

constexpr char kAskCoupon[] = "쿠폰 획득 기회 1개를 사용하여\n쿠폰을 획득하시겠습니까?\n\n남은 쿠폰 획득 기회 : 5";
constexpr char kIssued[] = "모바일 쿠폰을 획득하셨습니다. 내쿠폰함에서 확인해 주세요.";

// The ready member's book: the chicken is complete, the pizza complete and sold out, the coffee has one piece.
class CouponPageTest : public AppTest {
 protected:
  void SetUp() override { StartAtHome(); }

  Ref<UICouponPage> Open(bool inventory = false) {
    const auto page = UICouponPage::Open(inventory);
    app->WaitForIdle();
    return page;
  }

  // The collection's cell of the coupon named so.
  Ref<SceneObject> Cell(std::string_view title) {
    for (const auto& cell : app->Find("Scroller")->GetComponentsInChildren<UICouponCollectionCell>(false)) {
      if (cell->Data().event_name == title) return cell->Object();
    }
    throw std::runtime_error("no cell of " + std::string(title));
  }
  bool Grey(const Ref<SceneObject>& cell, int counter) {
    return cell->Child<RawImage>("Coupon_" + std::to_string(counter))->IsGrey();
  }
  bool Shown(const Ref<SceneObject>& cell, std::string_view part) { return cell->Child(part)->ActiveInHierarchy(); }

  void Ask(std::string_view question) {
    app->WaitForText(question);
    app->Tap("UINoticePopUp/Yes_Btn");
  }

  // Fills the member's coupons, all unused, with one logo for the row `marked` and another for the rest; returns the
  // marked row's logo.
  static std::string FillInventory(uint64_t count, uint64_t marked) {
    const std::string logo = Row<LeafletMallDataTable>(1)->subCategory.at(0).couponList.at(0).img;
    const std::string other = Row<LeafletMallDataTable>(2)->subCategory.at(0).couponList.at(0).img;
    EXPECT_NE(logo, other);
    auto& inventory = SharedGame().MyInventoryCouponList;
    inventory.clear();
    for (uint64_t i = 0; i < count; ++i) {
      inventory.push_back(
          {.id = i + 1, .title = "쿠폰 " + std::to_string(i), .used = "N", .img = i == marked ? logo : other});
    }
    return logo;
  }

  // Whether the shared picture cache holds a reference to the picture at `url`.
  static bool Held(const std::string& url) {
    const auto& pulls = SnapShotDownloadManager::OfScene()->PullList();
    const auto found = pulls.find(url);
    return found != pulls.end() && found->second.RefCount > 0;
  }

  uint16_t Chances() { return EventStatusCheckManager::Instance()->StatusData()->basketball_available_quantity; }
};

TEST_F(CouponPageTest, TheTwoTabsShareOneListAndTheBookIsFetchedOnce) {
  const auto page = Open();
  EXPECT_EQ(page->CurrentScroller(), UICouponPage::ScrollerType::CouponCollection);
  EXPECT_TRUE(app->SeesText("꼬꼬마을 순살치킨"));
  EXPECT_EQ(app->TextOf("AvailableQuantity_Text"), "5");

  app->Tap("CouponInventory_Toggle");
  app->WaitForIdle();
  EXPECT_TRUE(app->SeesText("모닝브루 아메리카노"));
  EXPECT_FALSE(app->SeesText("꼬꼬마을 순살치킨"));
  EXPECT_FALSE(page->CouponEmptyText()->ActiveInHierarchy());

  app->Tap("CouponCollection_Toggle");
  app->WaitForIdle();
  EXPECT_TRUE(app->SeesText("꼬꼬마을 순살치킨"));
  EXPECT_EQ(server.Count("AI501"), 1) << "the book is kept for the page";

  // An empty inventory shows the page's empty text, and leaving the tab hides it.
  SharedGame().MyInventoryCouponList.clear();
  app->Tap("CouponInventory_Toggle");
  EXPECT_TRUE(page->CouponEmptyText()->ActiveInHierarchy());
  app->Tap("CouponCollection_Toggle");
  EXPECT_FALSE(page->CouponEmptyText()->ActiveInHierarchy());

  // The flag opens my coupons once; the next entry is the collection's.
  Open(true);
  EXPECT_EQ(page->CurrentScroller(), UICouponPage::ScrollerType::CouponInventory);
  EXPECT_FALSE(UICouponPage::ShowCouponInventory());
}

// On a phone that has not seen the coupon page's tips, they show as the page is first entered, not as the main scene
// makes it.
TEST_F(CouponPageTest, TheCouponTipsShowAtThePagesFirstEntry) {
  GlobalConfig::GetInstance()->SetTutorialProgress(MAIN_TUTORIAL_TYPE::Coupon, 0);
  SceneController::GetInstance()->ChangeScene(SceneController::SCENE_GENRE::MainScene);
  app->WaitUntil([] {
    const auto pages = UIMainPageManager::Instance();
    return pages && pages->PageArray().front() && !SceneController::GetInstance()->IsSwitching();
  });
  app->WaitForIdle();
  EXPECT_TRUE(SceneObject::FindAllAnywhere<FirstVisitOverlay>().empty());
  Open();
  app->WaitUntil([] { return !SceneObject::FindAllAnywhere<FirstVisitOverlay>().empty(); });
  EXPECT_TRUE(GlobalConfig::GetInstance()->GetTutorialProgress(MAIN_TUTORIAL_TYPE::Coupon));
}

// Until the book has come, each entry of its tab asks for it again: here both entries fall in one frame, before the
// first answer is read.
TEST_F(CouponPageTest, TheBookIsAskedAgainOnReturnBeforeItsReplyHasCome) {
  const auto page = UICouponPage::Open(false);
  page->ChangeScrollerType(UICouponPage::ScrollerType::CouponInventory);
  page->ChangeScrollerType(UICouponPage::ScrollerType::CouponCollection);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI501"), 2);
  EXPECT_TRUE(app->SeesText("꼬꼬마을 순살치킨"));
}

// The list's empty words belong to the book: my coupons never show them, and the book shows them again on return.
TEST_F(CouponPageTest, TheBooksEmptyLookStaysWithTheBook) {
  constexpr char kNoEvent[] = "진행 중인 쿠폰 이벤트가 없어요";
  server.Reply("AI501", R"({"result": "ok", "result_text": "", "available_quantity": 0, "couponList": []})");
  Open();
  app->WaitForText(kNoEvent);
  app->Tap("CouponInventory_Toggle");
  app->WaitForText("모닝브루 아메리카노");
  EXPECT_FALSE(app->SeesText(kNoEvent));
  app->Tap("CouponCollection_Toggle");
  app->WaitForText(kNoEvent);
  EXPECT_EQ(server.Count("AI501"), 1);
}

// A row of the member's coupons holds its logo in the shared cache only while it is in view.
TEST_F(CouponPageTest, AnInventoryRowHoldsItsLogoOnlyWhileInView) {
  const std::string first = FillInventory(20, 0);
  const auto held = [&] { return Held(first); };
  Open(true);
  app->WaitUntil(held);
  const auto list = app->Find("Scroller")->Require<RecyclingList>();
  list->JumpTo(19);
  app->WaitUntil([&] { return !held(); });
  list->JumpTo(0);
  app->WaitUntil(held);
  // Rows set aside as the other tab takes the list are not bound again, yet give their logos back too.
  app->Tap("CouponCollection_Toggle");
  app->WaitUntil([&] { return !held(); });
}

// A coupon used far down my coupons is marked, and the list starts again from its first row.
TEST_F(CouponPageTest, AUsedCouponRedrawsMyCouponsFromTheFirstRow) {
  FillInventory(20, 0);
  const auto page = Open(true);
  const auto list = app->Find("Scroller")->Require<RecyclingList>();
  list->JumpTo(19);
  app->WaitUntil([&] { return list->CellAt<UICouponInventoryCell>(19) != nullptr; });
  page->Inventory().UseCoupon(19);
  app->WaitUntil([&] { return list->CellAt<UICouponInventoryCell>(0) != nullptr; });
  EXPECT_EQ(list->CellAt<UICouponInventoryCell>(19), nullptr);
  EXPECT_EQ(SharedGame().MyInventoryCouponList[19].used, "Y");
  list->JumpTo(19);
  app->WaitUntil([&] { return list->CellAt<UICouponInventoryCell>(19) != nullptr; });
  EXPECT_FALSE(list->CellAt<UICouponInventoryCell>(19)->Child<Button>("CouponGet_Btn")->Interactable());
}

// Only an unused coupon ("N") opens; a used one, or one of any other mark, shows the spent button.
TEST_F(CouponPageTest, AnInventoryButtonShowsWhetherItsCouponCanStillBeUsed) {
  auto& inventory = SharedGame().MyInventoryCouponList;
  inventory.clear();
  for (const char* used : {"N", "Y", "n"}) inventory.push_back({.title = used, .used = used});
  Open(true);
  const auto cells = app->Find("Scroller")->GetComponentsInChildren<UICouponInventoryCell>(false);
  ASSERT_EQ(cells.size(), 3u);
  for (const auto& cell : cells) {
    const std::string used = cell->Object()->Child<Text>("ItemTitle_Text")->Value();
    SCOPED_TRACE(used);
    const bool unused = used == "N";
    EXPECT_EQ(cell->Object()->Child<Image>("CouponGet_Img")->GetSprite().Name(), unused ? "btn_box1" : "btn_box2");
    EXPECT_EQ(cell->Object()->Child<Button>("CouponGet_Btn")->Interactable(), unused);
    EXPECT_EQ(Shown(cell->Object(), "ActivePanel"), unused);
    EXPECT_EQ(Shown(cell->Object(), "InactivePanel"), !unused);
  }
}

TEST_F(CouponPageTest, ACellLightsOnlyPiecesMarkedOneAndMarksASoldOutCoupon) {
  server.Reply("AI501", R"({"result": "ok", "result_text": "", "available_quantity": 3, "couponList": [
    {"idx": 1, "event_name": "셋", "coupon_count": 4, "level": 2, "thumbnail": "", "pieces": [
      {"id": 0, "aquired": 1, "thumbnail": ""}, {"id": 1, "aquired": 2, "thumbnail": ""},
      {"id": 2, "aquired": 1, "thumbnail": ""}, {"id": 3, "aquired": 0, "thumbnail": ""}]},
    {"idx": 2, "event_name": "없음", "coupon_count": 0, "level": 1, "thumbnail": "", "pieces": []}]})");
  Open();
  const auto lit = Cell("셋");
  EXPECT_THAT((std::vector{Grey(lit, 1), Grey(lit, 2), Grey(lit, 3), Grey(lit, 4)}),
              testing::ElementsAre(false, false, true, true))
      << "2 is held, but lights no counter";
  EXPECT_EQ(lit->Child<Text>("ItemEnableCount_Text")->Value(), "남은수량 : 4개");
  EXPECT_EQ(lit->Child<Text>("ItemLevel_Text")->Value(), "LV.2");
  EXPECT_FALSE(Shown(lit, "SoldOut_Panel"));
  EXPECT_FALSE(Shown(lit, "Piece_1")) << "a piece without its picture stays hidden";

  const auto soldOut = Cell("없음");
  EXPECT_TRUE(Shown(soldOut, "SoldOut_Panel"));
  EXPECT_TRUE(Shown(soldOut, "ItemDisableCount_Obj"));
  EXPECT_FALSE(Shown(soldOut, "ItemEnableCount_Obj"));
}

TEST_F(CouponPageTest, APieceShowsOnceItsPictureHasArrived) {
  Open();
  const auto cell = Cell("꼬꼬마을 순살치킨");
  app->WaitUntil([&] { return Shown(cell, "Piece_4"); });
  EXPECT_NE(cell->Child<RawImage>("Piece_4")->GetTexture(), nullptr);
}

// The tab keeps the first picture given for an address; a row back in view shows it with no hold on the cache.
TEST_F(CouponPageTest, ARowBackInViewTakesItsPictureFromTheTab) {
  const auto page = Open();
  const auto cell = Cell("꼬꼬마을 순살치킨");
  const auto picture = cell->Child<RawImage>("Item_RawImg");
  app->WaitUntil([&] { return picture->GetTexture() != nullptr; });
  const std::string url = cell->GetComponent<UICouponCollectionCell>()->Data().thumbnail;
  const TexturePtr kept = page->Collection().GetTexture(url);
  ASSERT_EQ(kept, picture->GetTexture());
  page->Collection().AddTexture(url, Texture::Create(2, 2));
  EXPECT_EQ(page->Collection().GetTexture(url), kept) << "a second picture for one address is not kept";

  const auto row = cell->GetComponent<UICouponCollectionCell>();
  row->ReleaseDownload();
  app->WaitUntil([&] { return !Held(url); });
  row->SetCouponTexture();
  EXPECT_EQ(picture->GetTexture(), kept);
  EXPECT_FALSE(Held(url));
}

TEST_F(CouponPageTest, ACompleteCouponBecomesAMobileCouponForOneChance) {
  const auto page = Open();
  const size_t owned = SharedGame().MyInventoryCouponList.size();
  app->Tap(Cell("꼬꼬마을 순살치킨")->Child("DetailInfo_Btn"));
  app->WaitFor("UICouponCollectionDetailPopUp");
  EXPECT_EQ(app->TextOf("CouponTotalCount_Text"), "20개");
  app->Tap("GetCoupon_Btn");
  Ask(kAskCoupon);
  Confirm(kIssued);

  EXPECT_EQ(server.LastRequest("AI503").Value("request_type"), "CP");
  EXPECT_EQ(server.LastRequest("AI503").Value("ib_idx"), "11");
  EXPECT_FALSE(app->Logged("coupon book claim")) << "the book's line, not the collection's";
  EXPECT_EQ(Chances(), 4);
  EXPECT_EQ(app->TextOf("AvailableQuantity_Text"), "4");
  EXPECT_EQ(app->TextOf("UICouponCollectionDetailPopUp/CouponTotalCount_Text"), "19개");
  EXPECT_FALSE(app->Find("GetCoupon_Btn")->GetComponent<Button>()->Interactable());
  app->WaitUntil([&] { return SharedGame().MyInventoryCouponList.size() == owned + 1; });
  EXPECT_EQ(SharedGame().MyInventoryCouponList.front().title, "꼬꼬마을 순살치킨") << "the newest first";
  EXPECT_EQ(server.Member()["coupon_book"]["11"].Items().size(), 0u);

  // The list shows the pieces spent, from its first row.
  app->Tap("Close_Btn");
  app->WaitForIdle();
  EXPECT_TRUE(Grey(Cell("꼬꼬마을 순살치킨"), 1));
  EXPECT_EQ(page->Collection().Reply()->couponList[0].pieces[0].aquired, 0);
}

TEST_F(CouponPageTest, ASoldOutCouponIsExchangedForPoints) {
  Open();
  const uint64_t points = PlayerInfo::GetInstnace()->_i_haveLeafletPoint();
  app->Tap(Cell("화덕공방 마르게리타")->Child("DetailInfo_Btn"));
  app->Tap("GetCoupon_Btn");
  Ask("상품이 모두 매진 되었습니다.\nTP로 받으시겠습니까?\n(2500LP)\n\n남은 쿠폰 획득 기회 : 5");
  Confirm("2500TP 로 교환 되었습니다.");
  EXPECT_EQ(server.LastRequest("AI503").Value("request_type"), "LP");
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), points + 2500);
  EXPECT_EQ(server.Member()["points"].AsInt64(), static_cast<int64_t>(points + 2500));
}

TEST_F(CouponPageTest, TheStatusRulesWhatIsAskedAndAnEndedEventClosesTheDetail) {
  Open();
  const auto chicken = Cell("꼬꼬마을 순살치킨");
  app->Tap(chicken->Child("DetailInfo_Btn"));
  server.Reply("AI500", R"({"result": "ok", "result_text": "", "game_status": 1, "coupon_quantity": 0,
                            "available_quantity": 0, "exchange_lp": 100})");
  app->Tap("GetCoupon_Btn");
  Confirm("쿠폰 획득 기회 모두 사용하셨습니다.");
  EXPECT_TRUE(Shown(chicken, "SoldOut_Panel")) << "no stock marks it sold out too";
  EXPECT_EQ(app->TextOf("CouponTotalCount_Text"), "0개");
  EXPECT_EQ(server.Count("AI503"), 0);

  server.Reply("AI500", R"({"result": "ok", "result_text": "", "game_status": 0, "coupon_quantity": 3,
                            "available_quantity": 2, "exchange_lp": 0})");
  app->Tap("GetCoupon_Btn");
  Confirm("쿠폰 이벤트가 종료 되었습니다.");
  app->WaitUntilGone("UICouponCollectionDetailPopUp");
}

// A claim at no chances left keeps the count at none rather than wrapping it round.
TEST_F(CouponPageTest, AClaimAtNoChancesLeftKeepsTheCountAtNone) {
  const auto page = Open();
  EventStatusCheckManager::Instance()->StatusData()->basketball_available_quantity = 0;
  page->Collection().GetCoupon(0);
  EXPECT_EQ(Chances(), 0);
  EXPECT_EQ(page->Collection().Reply()->available_quantity, 0);
  EXPECT_EQ(app->TextOf("AvailableQuantity_Text"), "0");
}

// Pieces go to the place their id names, whatever their order in the list; an id without a place is passed over.
TEST_F(CouponPageTest, TheDetailPlacesEachPieceByItsId) {
  auto& param = UICouponCollectionDetailPopUp::Param();
  param = {};
  param.CouponData.event_name = "뒤섞인 조각";
  const std::string pictures = server.Url() + "/pictures/piece/";
  param.CouponData.pieces = {{.id = 2, .aquired = 1, .thumbnail = pictures + "pizza_3.png"},
                             {.id = 0, .aquired = 3, .thumbnail = pictures + "pizza_1.png"},
                             {.id = 1, .aquired = 0, .thumbnail = pictures + "pizza_2.png"},
                             {.id = 9, .aquired = 1, .thumbnail = pictures + "pizza_4.png"}};
  const auto popup = ShowPopup<UICouponCollectionDetailPopUp>(param);
  app->WaitUntil([&] { return !popup->PieceImage(1)->Object()->ActiveSelf(); });
  EXPECT_EQ(popup->PieceImage(2)->Url(), pictures + "pizza_3.png");
  EXPECT_EQ(popup->PieceImage(0)->Url(), pictures + "pizza_1.png");
  EXPECT_TRUE(popup->PieceImage(0)->GetTexture());
  EXPECT_EQ(popup->PieceImage(3)->Url(), "");
  EXPECT_EQ(popup->PieceImage(9), nullptr);
  EXPECT_FALSE(app->Find("GetCoupon_Btn")->GetComponent<Button>()->Interactable()) << "piece 1 is missing";
}

// The older list opens the same use popup, and marks the coupon used once the server has issued it.
TEST_F(CouponPageTest, TheOlderListUsesACouponThroughTheUsePopup) {
  ShowPopup<UIMyInventoryPopUp>();
  app->WaitForIdle();
  EXPECT_FALSE(app->Sees("Empty_Obj"));
  const auto cells = app->Find("Scroller")->GetComponentsInChildren<UIMyInventoryCell>(false);
  ASSERT_EQ(cells.size(), 2u);
  using Look = std::pair<std::string, std::string>;
  const auto button = [](const Ref<UIMyInventoryCell>& cell) {
    return Look{cell->Child<Text>("IssueNFinish_Text")->Value(),
                cell->Child<Image>("IssueNFinish_Img")->GetSprite().Name()};
  };
  EXPECT_FALSE(cells[1]->Child<Button>("IssueNFinish_Btn")->Interactable()) << "the cake is used";
  EXPECT_EQ(button(cells[1]), Look("발급 완료", "btn_box2"));
  EXPECT_EQ(button(cells[0]), Look("발급 받기", "btn_box1"));
  app->Tap(cells[0]->Child("IssueNFinish_Btn"));
  app->WaitFor("UIMyInventoryCouponUsingPopUp");
  app->Tap("IssueCoupon_Btn");
  Confirm("쿠폰이 발급되었습니다.");
  app->WaitUntilGone("UIMyInventoryCouponUsingPopUp");
  EXPECT_EQ(SharedGame().MyInventoryCouponList[0].used, "Y");
  const auto first = app->Find("Scroller")->GetComponentsInChildren<UIMyInventoryCell>(false).front();
  EXPECT_FALSE(first->Child<Button>("IssueNFinish_Btn")->Interactable());
  EXPECT_EQ(button(first), Look("발급 완료", "btn_box2"));
}

// A row of the older list holds its logo in the shared cache only while it is in view: rows left over when the list
// grows shorter give theirs back too.
TEST_F(CouponPageTest, AnOlderListRowHoldsItsLogoOnlyWhileInView) {
  const std::string third = FillInventory(5, 2);
  auto& inventory = SharedGame().MyInventoryCouponList;
  const auto held = [&] { return Held(third); };
  const auto popup = ShowPopup<UIMyInventoryPopUp>();
  app->WaitUntil(held);
  inventory.resize(2);
  popup->UseCoupon(0);
  app->WaitUntil([&] { return !held(); });
}

}  // namespace
}  // namespace Trovi
