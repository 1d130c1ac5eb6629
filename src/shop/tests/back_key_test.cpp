/*
 * Runs the shop's popups through one back key check, driven by a table whose rows pair a popup's
 * name with a function that shows it. The app is brought to the home page once, and the whole
 * table is then handed to the shared helper together with the fixture, so the rows run within a
 * single test and a single app session.
 */
#include "support/app/back_key.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/media/video_player.h"
#include "shop/boxes/ui_ad_notice_popup.h"
#include "shop/boxes/ui_ad_saving_popup.h"
#include "shop/boxes/ui_app_pang_popup.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"
#include "shop/boxes/ui_probability_popup.h"
#include "shop/boxes/ui_promotion_code_popup.h"
#include "shop/coupons/ui_coupon_book_popup.h"
#include "shop/coupons/ui_coupon_collection_detail_popup.h"
#include "shop/coupons/ui_my_inventory_coupon_using_popup.h"
#include "shop/coupons/ui_my_inventory_popup.h"
#include "shop/tests/kind_map_marker.h"
#include "shop/viewer/ui_view_leaflet_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using BANNERY_TYPE = MapMarkerBase::BANNERY_TYPE;

// Over the home page, where a key that no popup takes asks whether to quit.
TEST_F(AppTest, TheBackKeyClosesEachShopPopup) {
  // Set on the class rather than on a player, and before the app starts, so that the options are
  // already in place when a popup brings up a video.
  VideoPlayer::SetOptions({.audioOutputs = "null"});
  StartAtHome();
  // The lambdas capture nothing, so each row has to carry whatever its popup needs: the coupon one
  // passes code "A1" and a title, while the leaflet goes through its own Open with a marker. A
  // popup without a row here is not covered by this test.
  ExpectTheBackKeyClosesEach(
      *this, {
                 {"UICouponBookPopUp", [] { ShowPopup<UICouponBookPopUp>(); }},
                 {"UICouponCollectionDetailPopUp", [] { ShowPopup<UICouponCollectionDetailPopUp>({}); }},
                 {"UIMyInventoryPopUp", [] { ShowPopup<UIMyInventoryPopUp>(); }},
                 {"UIMyInventoryCouponUsingPopUp",
                  [] { ShowPopup<UIMyInventoryCouponUsingPopUp>({.CouponCode = "A1", .Title = "아메리카노"}); }},
                 {"UIProbabilityPopUp", [] { ShowPopup<UIProbabilityPopUp>(); }},
                 {"UIAppPangPopUp", [] { ShowPopup<UIAppPangPopUp>(); }},
                 {"UILPUsageHistoryPopUp", [] { ShowPopup<UILPUsageHistoryPopUp>(); }},
                 {"UIPromotionCodePopUp", [] { ShowPopup<UIPromotionCodePopUp>(); }},
                 {"UIADNoticePopUp", [] { ShowPopup<UIADNoticePopUp>({.Message = "광고를 보시겠습니까?"}); }},
                 {"UIADSavingPopUp", [] { ShowPopup<UIADSavingPopUp>({.Point = 10, .AdName = "모닝브루"}); }},
                 {"UIViewLeafletPopUp",
                  [] { UIViewLeafletPopUp::Open(std::make_shared<KindMapMarker>(BANNERY_TYPE::FIX_MONSTER_TYPE, 7)); }},
             });
}

}  // namespace
}  // namespace Trovi
