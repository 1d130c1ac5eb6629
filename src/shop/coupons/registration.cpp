/*
 * Registers the component types of the coupon screens and adds gallery entries that open them in
 * chosen states, such as filled, empty, loading or with a piece just won. An entry pairs a name
 * with an opener, and some entries also carry a canned or delayed reply to a command, so that a
 * state can be shown without the server being in it. The openers show a page or popup directly, or
 * open the page and then press a button of its first cell.
 */
#include "shop/coupons/registration.h"

#include "core/config/global_config.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "engine/scene/routine.h"
#include "shop/coupons/ui_coupon_book_cell.h"
#include "shop/coupons/ui_coupon_book_event_tab.h"
#include "shop/coupons/ui_coupon_book_popup.h"
#include "shop/coupons/ui_coupon_book_result_popup.h"
#include "shop/coupons/ui_coupon_collection_cell.h"
#include "shop/coupons/ui_coupon_collection_detail_popup.h"
#include "shop/coupons/ui_coupon_inventory_cell.h"
#include "shop/coupons/ui_coupon_page.h"
#include "shop/coupons/ui_my_inventory_coupon_using_popup.h"
#include "shop/coupons/ui_my_inventory_popup.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

void OpenCouponPage(bool inventory) { UICouponPage::Open(inventory); }

// The first coupon of the collection, once its list is in.
Routine OpenFirstDetail() {
  // The page is a local of the coroutine, so it lives in the routine's frame across the waits
  // below, and the lambda can hold it by reference.
  const auto page = UICouponPage::Open(false);
  if (!page) co_return;
  // The cells come from the collection's reply, so the search for one has to wait for it. The page
  // is tested again at each check, before its collection is read.
  co_await Until([&] { return page && page->Collection().Reply(); });
  co_await NextFrame{};
  // A collection without cells ends the routine with just the page open.
  if (const auto cell = page->Child("Scroller")->GetComponentInChildren<UICouponCollectionCell>()) {
    cell->ClickDetailInfoButton();
  }
}

// Unlike the detail's opener this one waits for no reply: it presses the first inventory cell that
// exists as soon as the page is open.
void OpenFirstCoupon() {
  if (const auto page = UICouponPage::Open(true)) {
    if (const auto cell = page->Child("Scroller")->GetComponentInChildren<UICouponInventoryCell>()) {
      cell->ClickCouponGetButton();
    }
  }
}

void OpenPieceWon() {
  // Set before the popup is shown, because the popup's Show puts the session ID into its request.
  GlobalConfig::GetInstance()->s_gameSessionID = "gallery-basketball";
  ShowPopup<UICouponBookResultPopUp>();
}

// The gallery's game won no piece at the server, so the server's answer is given: piece 3 is won, piece 0 was held.
constexpr char kPieceWon[] = R"({"result": "ok", "result_text": "", "ib_piece_no": 3, "ib_piece_img": "",
  "coupon_data": {"idx": 11, "event_name": "꼬꼬마을 순살치킨", "thumbnail": "SERVER/pictures/coupon/chicken.png",
    "pieces": [{"id": 0, "aquired": 1, "thumbnail": "SERVER/pictures/piece/chicken_1.png"},
               {"id": 1, "aquired": 0, "thumbnail": "SERVER/pictures/piece/chicken_2.png"},
               {"id": 2, "aquired": 0, "thumbnail": "SERVER/pictures/piece/chicken_3.png"},
               {"id": 3, "aquired": 1, "thumbnail": "SERVER/pictures/piece/chicken_4.png"}]}})";

// The result is ok and the list has no coupons, so the book counts 0 rows and shows its empty look
// rather than a failure.
constexpr char kNoBook[] = R"({"result": "ok", "result_text": "", "available_quantity": 0, "couponList": []})";

}  // namespace

void RegisterCoupons() {
  RegisterComponents<UICouponPage, UICouponCollectionCell, UICouponInventoryCell, UICouponCollectionDetailPopUp,
                     UIMyInventoryCouponUsingPopUp, UICouponBookPopUp, UICouponBookCell, UICouponBookResultPopUp,
                     UIMyInventoryPopUp, UIMyInventoryCell, UIMyADCell, UICouponBookEventTab,
                     UICouponBookEventTabButton>();
  AddToGallery({"shop/coupon_collection", [] { OpenCouponPage(false); }, Stage::Home, 2});
  AddToGallery({"shop/coupon_collection_empty",
                [] { OpenCouponPage(false); },
                Stage::Home,
                2,
                {{.command = "AI501", .reply = kNoBook}}});
  // The reply is held for 5 seconds, which keeps the page waiting long enough to be seen that way.
  AddToGallery({"shop/coupon_collection_loading",
                [] { OpenCouponPage(false); },
                Stage::Home,
                1,
                {{.command = "AI501", .holdSeconds = 5}}});
  AddToGallery({"shop/coupon_inventory", [] { OpenCouponPage(true); }, Stage::Home, 2});
  // The opener only starts the routine and returns; the waiting for the reply goes on in the popup
  // manager's routine.
  AddToGallery(
      {"shop/coupon_detail", [] { UIPopupManager::Instance()->StartRoutine(OpenFirstDetail()); }, Stage::Home, 3});
  AddToGallery({"shop/coupon_use", &OpenFirstCoupon, Stage::Home, 2});
  // No screen opens the older coupon list.
  AddToGallery({"shop/my_inventory", [] { ShowPopup<UIMyInventoryPopUp>(); }, Stage::Home, 2});
  // No screen opens the coupon book.
  AddToGallery({"shop/coupon_book", [] { ShowPopup<UICouponBookPopUp>(); }, Stage::Home, 2});
  AddToGallery({"shop/coupon_book_empty",
                [] { ShowPopup<UICouponBookPopUp>(); },
                Stage::Home,
                2,
                {{.command = "AI501", .reply = kNoBook}}});
  // Until the held reply comes, the book stays in its SEND state with the progress object over the
  // list.
  AddToGallery({"shop/coupon_book_loading",
                [] { ShowPopup<UICouponBookPopUp>(); },
                Stage::Home,
                1,
                {{.command = "AI501", .holdSeconds = 5}}});
  // The basketball game that opens it at its end is not here yet.
  AddToGallery({"shop/coupon_piece_won", &OpenPieceWon, Stage::Home, 2, {{.command = "AI502", .reply = kPieceWon}}});
}

}  // namespace Trovi
