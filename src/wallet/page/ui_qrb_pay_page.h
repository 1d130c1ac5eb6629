#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/base/subscription.h"
#include "engine/scene/resources.h"
#include "engine/scene/routine.h"
#include "engine/ui/recycling_list.h"
#include "main/shell/main_scene_page_base.h"
#include "wallet/pay/qrb_pay_banner.h"

namespace engine {
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Trovi {

// The member's point balance and how many mall coupons are left to buy this month, refreshed on every change.
class QRBPayTopPanel final : public QRBPayPanelBase {
 public:
  static constexpr char LP_POINT_TEXT[] = "LPPoint_Text";
  static constexpr char AVAILABLE_BUY_COUPON_COUNT[] = "AvailableBuyCouponCount_Text";

  explicit QRBPayTopPanel(Ref<UIBase> parent);
  void OnDestroy() override { _whileAlive.End(); }
  void Refresh();
  static uint32_t GetMonthlyBuyCount();

 private:
  Ref<Text> _lpPointText;
  Ref<Text> _availableBuyCouponCountText;
  Subscription _whileAlive;
};

// The two payment cards side by side, paged by a drag or by their toggles, each opening its barcode.
class QRBPayCardPanel final : public QRBPayPanelBase, public ListSource {
 public:
  enum class CardType { Total, GS25, Max };
  enum class CardRange { Min, Max };

  static constexpr char CARD_PANEL[] = "CardPanel";

  explicit QRBPayCardPanel(Ref<UIBase> parent);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void ChangeCardType(CardType cardType);
  CardType CurCard() const { return _curCard; }

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  void InitializeCardToggle();
  void InitializeCardRange();
  void SelectCard(CardType cardType);
  Routine CheckScrollerPosition();

  Ref<RecyclingList> _scroller;
  Ref<ToggleGroup> _cardToggleGroup;
  std::array<Ref<Toggle>, 2> _cardToggle;
  std::map<CardType, std::array<double, 2>> _cardRangeDic;
  float _cellWidth = 0;
  CardType _curCard = CardType::Total;
};

// One payment card: its picture and the barcode notice; a tap opens its barcode.
class UIQRBPayCardCell final : public UIBase {
 public:
  static constexpr const char* CARD_SPRITES[] = {"Barcode_QRB", "Barcode_GS25"};

  void SetData(Ref<Toggle> cardToggle, int cardType, QRBPayCardPanel& parent);
  void ChangeToggle(bool isOn);
  void ShowBarcodePopUp();
  int Card() const { return _cardType; }

 private:
  void Awake() override;

  Ref<Text> _warningText;
  Ref<Image> _cardImg;
  Ref<Toggle> _cardToggle;
  Ref<QRBPayCardPanel> _parent;
  int _cardType = 0;
  std::array<Sprite, 2> _cardSpriteArray;
};

// The pay tab of the main scene: the balance, this month's coupons, the event banners and the two payment cards.
class UIQRBPayPage final : public MainScenePageBase {
 public:
  enum class PanelType { Top, ADBanner, Card, Max };
  static constexpr char COUPON_PLUS_MESSAGE[] = "월간 구매권은 계정 레벨 보상을 통해 획득할 수 있습니다.";
  static constexpr char COUPON_PLUS_BUTTON[] = "레벨업 안내";

  void UpdateLPPointNAvailableBuyCouponCount();
  static uint32_t GetMonthlyBuyCount();
  void ClickCouponPlusButton();
  void GoBack();

  QRBPayCardPanel& CardPanel() const;

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ForEachPanel(void (QRBPayPanelBase::*operation)());

  Ref<Text> _availableBuyCouponText;
  Ref<Text> _lpPointText;
  std::array<std::unique_ptr<QRBPayPanelBase>, static_cast<size_t>(PanelType::Max)> _qrbPayPanelArray;
  Subscription _whileAlive;
};

}  // namespace Trovi
