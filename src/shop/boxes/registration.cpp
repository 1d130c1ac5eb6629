/*
 * Registers the components for boxes, offers, adverts and coupons, and adds gallery entries that
 * bring their screens up in chosen situations. An entry joins a name, a function that opens the
 * screen and the stage it needs; some add a time in seconds and prepared replies to server
 * commands, which fix what the screen has to show. The two helpers build the sample data that
 * several entries share.
 */
#include "shop/boxes/registration.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "main/home/videos/video_thumb_url.h"
#include "shop/boxes/offerwall_manager.h"
#include "shop/boxes/rewarded_ad_manager.h"
#include "shop/boxes/ui_ad_notice_popup.h"
#include "shop/boxes/ui_ad_saving_popup.h"
#include "shop/boxes/ui_app_pang_popup.h"
#include "shop/boxes/ui_entry_coupon_result_popup.h"
#include "shop/boxes/ui_exit_popup.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"
#include "shop/boxes/ui_probability_popup.h"
#include "shop/boxes/ui_promotion_code_popup.h"
#include "shop/boxes/ui_random_box_open_popup.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

// Fills in just the result, the title and the picture; the other fields keep their defaults. The
// won and the lost entry differ in `result` alone, so that text decides which outcome shows.
API::EntryCouponResponse SampleEntry(const std::string& result) {
  API::EntryCouponResponse entry;
  entry.entry_result = result;
  entry.coupon_data.title = "아메리카노 Tall";
  entry.coupon_data.img = VideoThumbUrl("/pictures/coupon/coffee.png");
  return entry;
}

// The random box with the prize `product` (the reply's product record, as JSON), `seconds` after it is shown.
void AddRandomBox(std::string name, const std::string& product, double seconds) {
  // The product is pasted in as it stands, so it has to be a complete JSON value: {"message": "꽝",
  // "point": -1} becomes the object under "product". The id 1 is the BoxID that the popup is
  // opened with.
  const std::string reply =
      R"({"result": "ok", "result_text": "", "id": 1, "cooltime": 3600, "product": )" + product + "}";
  AddToGallery({std::move(name),
                [] { ShowPopup<UIRandomBoxOpenPopUp>({.BoxID = 1}); },
                Stage::SignedIn,
                seconds,
                {{.command = "AI728", .reply = reply}}});
}

void AddGalleryEntries() {
  AddToGallery({"shop/boxes/point_history", [] { ShowPopup<UILPUsageHistoryPopUp>(); }, Stage::SignedIn});
  AddToGallery({"shop/boxes/promotion_code", [] { ShowPopup<UIPromotionCodePopUp>(); }, Stage::SignedIn});
  AddToGallery({"shop/boxes/probabilities", [] { ShowPopup<UIProbabilityPopUp>(); }, Stage::SignedIn});
  AddToGallery({"shop/boxes/advert_notice",
                [] {
                  // Param() gives the same object at each call, so the two assignments and the
                  // popup work on one set of values. A field not assigned here keeps what an
                  // earlier use left in it.
                  UIADNoticePopUp::Param().Message =
                      "<color=#E20000>상품권</color>을 획득할 수 있는 기회!\n*<color=#E20000>광고시청</color> 후 "
                      "자동으로 진행됩니다.";
                  UIADNoticePopUp::Param().ShowProbabiltyBtn = true;
                  ShowPopup<UIADNoticePopUp>(UIADNoticePopUp::Param());
                },
                Stage::SignedIn});
  AddToGallery({"shop/boxes/offers", [] { ShowPopup<UIAppPangPopUp>(); }, Stage::SignedIn, 2});
  // The reply succeeds with an empty list, so this is the look of having no offers and not that of
  // a failed request.
  AddToGallery({"shop/boxes/offers_empty",
                [] { ShowPopup<UIAppPangPopUp>(); },
                Stage::SignedIn,
                2,
                {{.command = "AI213", .reply = R"({"result": "ok", "result_text": "", "ad_list": []})"}}});
  // The action button's look for each status: points waiting, joined, and 0.
  AddToGallery({"shop/boxes/offers_by_status",
                [] { ShowPopup<UIAppPangPopUp>(); },
                Stage::SignedIn,
                2,
                {{.command = "AI213", .reply = R"({"result": "ok", "result_text": "", "ad_list": [
                  {"ad_idx": 3, "img": "", "title": "확인된 광고", "description": "보상을 받아 주세요.",
                   "price": 1500, "ad_owner": "트로비", "button_text": "보상 받기", "ad_date": "", "ad_status": 3},
                  {"ad_idx": 2, "img": "", "title": "참여한 광고", "description": "확인을 기다려요.", "price": 300,
                   "ad_owner": "트로비", "button_text": "참여하기", "ad_date": "", "ad_status": 2},
                  {"ad_idx": 1, "img": "", "title": "새 광고", "description": "곧 열려요.", "price": 100,
                   "ad_owner": "트로비", "button_text": "준비 중", "ad_date": "", "ad_status": 0}]})"}}});
  // The reply is held for 5 seconds and the entry's time is 1, so the list is still awaited at
  // that moment. A hold shorter than the entry's time would show the loaded list.
  AddToGallery({"shop/boxes/offers_loading",
                [] { ShowPopup<UIAppPangPopUp>(); },
                Stage::SignedIn,
                1,
                {{.command = "AI213", .holdSeconds = 5}}});
  AddToGallery({"shop/boxes/offer_reward",
                [] { ShowPopup<UIADSavingPopUp>({.Point = 1500, .AdName = "모닝브루 앱 설치하고 첫 주문하기"}); },
                Stage::SignedIn});
  // Its advert comes over it; closing the advert quits.
  AddToGallery({"shop/boxes/exit", [] { ShowPopup<UIExitPopUp>(); }, Stage::Home, 2});
  // Opens no popup of its own. It needs the signed-in stage, because StartOfferwall has no wall
  // object to show without a member.
  AddToGallery({"shop/boxes/offerwall", [] { OfferwallManager::Instance()->StartOfferwall(); }, Stage::SignedIn});
  AddToGallery({"shop/boxes/random_box", [] { ShowPopup<UIRandomBoxOpenPopUp>({.BoxID = 1}); }, Stage::SignedIn, 4});
  // A point value of -1 marks the empty box, while the 0 of the entry below is still a prize. The
  // times pick the moment: 6 seconds reach further into the opening than the 3 that catch the
  // burst.
  AddRandomBox("shop/boxes/random_box_empty", R"({"message": "꽝", "point": -1})", 6);
  // A prize without a picture, as it bursts.
  AddRandomBox("shop/boxes/random_box_no_picture", R"({"message": "다음 기회에", "point": 0})", 3);
  // The draw as it rests, once the way to close it has come.
  AddToGallery({"shop/boxes/entry_won",
                [] { ShowPopup<UIEntryCouponResultPopUp>({.Response = SampleEntry("success")}); }, Stage::SignedIn, 8});
  // The same 8 seconds as the won draw, so that both are seen at the same point of the opening.
  AddToGallery({"shop/boxes/entry_lost",
                [] { ShowPopup<UIEntryCouponResultPopUp>({.Response = SampleEntry("failed")}); }, Stage::SignedIn, 8});
}

}  // namespace

void RegisterBoxes() {
  // Each popup that the entries open is in this list, together with the two managers and the cells
  // of the lists. A new screen needs its type here as well as an entry in AddGalleryEntries.
  RegisterComponents<RewardedAdManager, OfferwallManager, UIADNoticePopUp, UIRandomBoxOpenPopUp,
                     UIEntryCouponResultPopUp, UILPUsageHistoryPopUp, UILPUsageHistoryCell, UIProbabilityPopUp,
                     UIProbabilityCell, UIPromotionCodePopUp, UIAppPangPopUp, UIAppPangCell, UIADSavingPopUp,
                     UIExitPopUp>();
  AddGalleryEntries();
}

}  // namespace Trovi
