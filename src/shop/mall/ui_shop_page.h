#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/base/subscription.h"
#include "engine/scene/texture.h"
#include "engine/ui/recycling_list.h"
#include "main/shell/main_scene_page_base.h"
#include "net/images/held_picture.h"
#include "shop/mall/category_panels.h"
#include "shop/mall/shop_catalogue.h"

namespace engine {
class RawImage;
class Text;
class Toggle;
}  // namespace engine

namespace Trovi {

class UIShopPage;

// One coupon of the shop page: picture, title, both prices and what is left this month; it opens the coupon's detail.
class UIShopCell final : public UIBase {
 public:
  using CouponData = LeafletMallDataTable::CouponData;

  static constexpr const char* ITEM_IMG = "Item_Img";
  static constexpr const char* ITEM_NAME_TEXT = "ItemName_Text";
  static constexpr const char* BUY_PRICE_TEXT = "BuyPrice_Text";
  static constexpr const char* RANDOM_PICK_PRICE_TEXT = "RandomPickPrice_Text";
  static constexpr const char* MORE_INFO_BUTTON = "MoreInfo_Btn";
  static constexpr const char* REMAINING_AMOUNT_TEXT = "RemainingAmount_Text";
  static constexpr const char* EMPTY_BOX_IMAGE = "EmptyBox_Img";
  static constexpr const char* REMAINING_AMOUNT = "<color=#ff6200> 한정수량 </color> {0}장";
  static constexpr const char* SOLD_OUT_MSG = "<color=#ff6200>품 절</color>";

  void Awake() override;
  // The title, prices and picture follow the coupon; what is left and whether it may be bought are always set anew:
  // kept from an earlier binding, a coupon sold out since showed stock left and opened its detail as buyable.
  void SetData(const CouponData& couponData, uint32_t remainingAmount, bool enableBuy, UIShopPage& parent);
  void UpdateRemainingAmount(uint32_t amount);
  // The picture comes from the page's pictures, or else is asked of the scene's cache while the cell is in view; the
  // hold on the cache is given back as the cell leaves.
  void SetItemTexture();
  void ReleaseDownLoad();
  void DownloadComplete(const std::string& url, TexturePtr texture);
  void ClickMoreInfoButton();

  const CouponData& Coupon() const { return _couponData; }
  bool EnableBuy() const { return _enableBuy; }

 private:
  void ShowTexture(TexturePtr texture);

  Ref<RawImage> _itemRawImg;
  Ref<Text> _itemNameText;
  Ref<Text> _buyPriceText;
  Ref<Text> _randomPickPriceText;
  Ref<Text> _remainingAmountText;
  Ref<SceneObject> _emptyBox;
  Ref<UIShopPage> _parent;
  CouponData _couponData;
  bool _bound = false;
  bool _enableBuy = false;
  HeldPicture _download;
};

// The ticket and order switches of the shop page: every coupon or the buyable ones, and the price upwards or downwards.
// Each switch shows the mark of the state it is in.
class ShopTopPanel final : public Tracked {
 public:
  static constexpr const char* TICKET_TOGGLE = "TicketToggle";
  static constexpr const char* BUY_TICKET = "BuyTicket";
  static constexpr const char* RANDOM_PICK_TICKET = "RandomPickTicket";
  static constexpr const char* ORDER_TOGGLE = "OrderToggle";
  static constexpr const char* ACENDING_ORDER = "AcendingOrder";
  static constexpr const char* DECENDING_ORDER = "DecendingOrder";

  // Both switches start on, so the page starts on every coupon, cheapest first.
  explicit ShopTopPanel(UIShopPage& parent);

  void ChangeTicketToggleValue(bool isOn);
  void ChangeOrderToggleValue(bool isOn);

 private:
  Ref<UIShopPage> _parent;
  Ref<SceneObject> _buyTicket;
  Ref<SceneObject> _randomPickTicket;
  Ref<SceneObject> _acendingOrder;
  Ref<SceneObject> _decendingOrder;
};

// The leaflet mall's coupon shop as a page of the main scene: a panel of categories as the first row of one list of
// coupons, a sticky strip of the same categories once the panel has scrolled away, a filter for the coupons that may be
// bought this month and an order by price.
class UIShopPage final : public MainScenePageBase, public ListSource {
 public:
  using CouponData = LeafletMallDataTable::CouponData;
  using CouponOrderType = ShopCatalogue::CouponOrderType;
  using CouponDataType = ShopCatalogue::CouponDataType;
  using SubCategoryData = ShopCatalogue::SubCategoryData;
  enum class CateogryType { None, Vertical, Horizontal, Max };

  static constexpr const char* SCROLLER = "Scroller";
  static constexpr const char* LP_POINT_TEXT = "LPPoint_Text";
  static constexpr const char* AVAILABLE_BUY_COUPON_COUNT = "AvailableBuyCouponCount_Text";
  static constexpr const char* CELL = "UIShopCell";
  static constexpr const char* COUPON_PLUS_MESSAGE = "월간 구매권은 계정 레벨 보상을 통해 획득할 수 있습니다.";
  // How far before the panel has left the list the sticky strip comes, and how often the position is looked at.
  static constexpr double kStickyLead = 150;
  static constexpr double kStickyCheckSeconds = 0.1;

  void Init() override;
  void Enter() override;
  void OnEnable() override;
  void OnDisable() override;

  void ChangeShopDataIdx(uint64_t idx);
  void ChangeSubCategory(int idx);
  void ChangeCouponDataType(CouponDataType type);
  void ChangeCouponDataOrder(CouponOrderType type);
  void RemoveCoupon(const CouponData& coupon);
  static uint32_t GetMonthlyBuyCount() { return MonthlyBuyCount(); }
  void UpdateLPPointNAvailableBuyCouponCount();
  void SetScrollerDelegate();
  // The panel in the Vertical slot, which only a VerticalCategoryPanel fills; null before the first Enter.
  VerticalCategoryPanel* VerticalPanel() const;

  uint64_t CurShopDataIdx() const { return _curShopDataIdx; }
  int CurSubCategoryIdx() const { return _curSubCategoryIdx; }
  const ShopCatalogue& Catalogue() const { return _catalogue; }
  // The coupons that the list shows now.
  const std::vector<CouponData>& CurrentCoupons() const;
  bool EmptyShown() const;
  bool HorizontalPanelShown() const;
  const Ref<RecyclingList>& Scroller() const { return _scroller; }

  // The coupon pictures by address, kept for the page's life and shared by its cells.
  std::map<std::string, TexturePtr> CouponTextureDic;

 private:
  void InitializeShopData();
  void CheckShopDataEmpty();
  void OrderCouponData();
  void RefreshCouponListScroller();
  void RefreshCategoryScroller();
  void ClickCouponPlusButton();
  Routine GetInvisibleCellPos();
  Routine CheckHorizontalCategoryPanelVisible();
  void CellViewVisibilityChangedDelegate(Ref<Component> cellView, int dataIndex, bool visible);

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;
  CategoryPanelBase* Panel(CateogryType type) const { return _categoryArray[static_cast<size_t>(type)].get(); }

  Ref<RecyclingList> _scroller;
  Ref<SceneObject> _emptyObj;
  Ref<Text> _lpPointText;
  Ref<Text> _availableBuyCouponText;
  float _cellHeight = 0;
  // By CateogryType; the None slot stays empty.
  std::array<std::unique_ptr<CategoryPanelBase>, static_cast<size_t>(CateogryType::Max)> _categoryArray;
  std::unique_ptr<ShopTopPanel> _topPanel;
  ShopCatalogue _catalogue;
  bool _initialized = false;
  uint64_t _curShopDataIdx = 1;
  int _curSubCategoryIdx = 0;
  CouponDataType _curCouponDataType = CouponDataType::Random;
  CouponOrderType _curCouponOrderType = CouponOrderType::None;
  double _invisibleCellPos = 0;
  bool _thresholdMeasured = false;
  RoutineHandle _scrollerCheckCo;
  Subscription _life;
};

}  // namespace Trovi
