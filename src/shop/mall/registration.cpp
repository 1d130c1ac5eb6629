/*
 * Registers the mall's component types and the gallery entries that open its screens in ready-made
 * states. The entries share a few helpers: two open a popup on the first coupon of table row 1,
 * one lights a tutorial step, and two open a shop page and hand back a reference that is tested
 * before use. The tutorial entries write to the shared player data and light their step before the
 * screen opens, since the mall's code asks for a running tutorial while it fills its cells.
 */
#include "shop/mall/registration.h"

#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "engine/scene/routine.h"
#include "engine/ui/toggle.h"
#include "main/shell/ui_main_page_manager.h"
#include "net/tables/data_table_manager.h"
#include "shop/mall/mall_tutorial.h"
#include "shop/mall/shop_page_states.h"
#include "shop/mall/ui_leaflet_mall_coupon_detail_popup.h"
#include "shop/mall/ui_leaflet_mall_coupon_list_popup.h"
#include "shop/mall/ui_shop_detail_popup.h"
#include "shop/mall/ui_shop_page.h"

namespace Trovi {
namespace {

// The first coupon of the sandbox's chicken category, opened as its shop cell would open it.
void OpenCouponDetail(bool enableBuy) {
  // With no row 1, no sub-category or an empty first one, nothing opens, so a caller can't count
  // on the popup standing afterwards.
  const auto* chicken = Row<LeafletMallDataTable>(1);
  if (!chicken || chicken->subCategory.empty() || chicken->subCategory[0].couponList.empty()) return;
  auto& param = UILeafletMallCouponDetailPopUp::Param();
  // The parameter record outlives one opening, so it is cleared first; otherwise fields not set
  // here, such as Parent and Cell, would carry over from the last opener.
  param = {};
  param.Data = chicken->subCategory[0].couponList[0];
  param.Texture = param.Data.img;
  // False makes the buy button answer with the sold-out notice, while the entry button still
  // works.
  param.EnableBuy = enableBuy;
  ShowPopup<UILeafletMallCouponDetailPopUp>(param);
}

// The same coupon in the shop detail popup, bought or entered at once.
void OpenShopDetail(UIShopDetailPopUp::POPUP_TYPE type) {
  const auto* chicken = Row<LeafletMallDataTable>(1);
  if (!chicken || chicken->subCategory.empty() || chicken->subCategory[0].couponList.empty()) return;
  ShowPopup<UIShopDetailPopUp>({.PopUpType = type, .Data = chicken->subCategory[0].couponList[0]});
}

// The main tutorial at one of the mall's steps, as a member who has not finished it sees it.
void StartMallTutorialAt(int step) {
  // Cleared before anything opens: MallTutorial::Running answers null for a nonzero status, and
  // the screens would then pass over their tutorial steps.
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.main = 0;
  const auto tutorial = PlayTutorialManager::Instance();
  // Without a manager or its canvas no step is lit, but the status set above stays zero.
  if (!tutorial || !tutorial->OpenTutorialCanvas(MallTutorial::CANVAS, MallTutorial::STEP_COUNT)) return;
  tutorial->SetTutorialStepUI(step, true);
}

// A coupon's detail once its raffle has been seen, the tutorial's step lit over its close button.
void ShowDetailCloseStep() {
  StartMallTutorialAt(MallTutorial::DETAIL_CLOSE_STEP);
  OpenCouponDetail(true);
  // Looked up after the opening, because the close button to point at belongs to the open popup.
  // It is null when the table gave no coupon to show.
  const auto detail = FindOpenPopup<UILeafletMallCouponDetailPopUp>();
  const auto tutorial = PlayTutorialManager::Instance();
  if (!detail || !tutorial) return;
  tutorial->SetUIRectPos(detail->Child(UILeafletMallCouponDetailPopUp::CLOSE_BTN), MallTutorial::DETAIL_CLOSE_STEP);
}

// Scrolls the shop page's list past its category panel once the panel stands in the list's first row, so that the
// sticky panel shows.
Routine ScrollPastCategoryPanel(Ref<UIShopPage> page) {
  // The page is a by-value parameter and lives in the coroutine's frame, which keeps the lambda's
  // reference good between checks. A page that goes away also ends the wait.
  co_await Until([&] { return !page || page->Scroller()->CellAt<UIShopCategoryPanelRow>(0); });
  // Tested again, since the wait ends for either reason.
  if (page) page->Scroller()->SetScrollPosition(page->Scroller()->EndOf(0));
}

}  // namespace

Ref<UIShopPage> OpenShopPage() {
  const auto pages = UIMainPageManager::Instance();
  // An empty first slot counts as having no pages at all.
  if (!pages || !pages->PageArray()[0]) return nullptr;
  const auto shop = pages->PageArray()[static_cast<size_t>(PAGE_TYPE::SHOP_TYPE)]->GetComponent<UIShopPage>();
  if (!shop) return nullptr;
  // The current page is left only once the shop page is found, so a failed lookup leaves the
  // screen as it was.
  pages->PageArray()[static_cast<size_t>(pages->CurPageType)]->Exit();
  shop->Enter();
  return shop;
}

Ref<ShopPage> OpenMallTabsPage() { return UIMainPageManager::ShowPageOfOtherScene<ShopPage>(ShopPage::TEMPLATE); }

void RegisterLeafletMall() {
  RegisterComponents<UILeafletMallCouponDetailPopUp, UIShopPage, UIShopCell, UIShopCategoryPanelRow,
                     UIVerticalCategoryCell, UISubCategoryCell, UIHorizontalCategoryCell, UILeafletMallCouponListPopUp,
                     UILeafletMallCouponListCell, UILeafletMallToggleCell, UILeafletMallToggleGroup,
                     UILeafletMallCategoryCell, UICashMallCell, ShopPage, UIShopDetailPopUp>();
  AddToGallery({"shop/mall/shop_detail_entry", [] { OpenShopDetail(UIShopDetailPopUp::POPUP_TYPE::APPLYING_TYPE); },
                GalleryEntry::Stage::Home});
  AddToGallery({"shop/mall/leaflet_mall_tab", [] { OpenMallTabsPage(); }, GalleryEntry::Stage::Home});
  AddToGallery({"shop/mall/cash_mall_tab",
                [] {
                  // Switching the toggle on runs ShopPage's change handler, which enters the cash
                  // tab as a tap would.
                  if (const auto tabs = OpenMallTabsPage()) tabs->Child<Toggle>("CashMall_Toggle")->SetIsOn(true);
                },
                GalleryEntry::Stage::Home});
  AddToGallery({"shop/mall/coupon_list", [] { ShowPopup<UILeafletMallCouponListPopUp>({.CategoryType = 1}); },
                GalleryEntry::Stage::Home});
  AddToGallery({"shop/mall/shop_page", [] { OpenShopPage(); }, GalleryEntry::Stage::Home});
  AddToGallery({"shop/mall/shop_page_sticky",
                [] {
                  if (const auto page = OpenShopPage()) page->StartRoutine(ScrollPastCategoryPanel(page));
                },
                GalleryEntry::Stage::Home, 2});
  AddToGallery({"shop/mall/coupon_detail", [] { OpenCouponDetail(true); }, GalleryEntry::Stage::Home});
  AddToGallery({"shop/mall/coupon_detail_sold_out", [] { OpenCouponDetail(false); }, GalleryEntry::Stage::Home});
  AddToGallery({"shop/mall/tutorial_category",
                [] {
                  // The step comes first: the category cells look for a running tutorial as they
                  // are filled, and the page's start raises its layout event only during one.
                  StartMallTutorialAt(MallTutorial::CATEGORY_STEP);
                  OpenMallTabsPage();
                },
                GalleryEntry::Stage::Home});
  AddToGallery({"shop/mall/tutorial_partner_store",
                [] {
                  StartMallTutorialAt(MallTutorial::PARTNER_STEP);
                  ShowPopup<UILeafletMallCouponListPopUp>({.CategoryType = MallTutorial::CATEGORY});
                },
                GalleryEntry::Stage::Home});
  AddToGallery({"shop/mall/tutorial_coupon_close", &ShowDetailCloseStep, GalleryEntry::Stage::Home, 1});
}

}  // namespace Trovi
