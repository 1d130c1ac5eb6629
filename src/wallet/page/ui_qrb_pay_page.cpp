#include "wallet/page/ui_qrb_pay_page.h"

#include <algorithm>

#include "core/config/global_config.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/shell/ui_main_page_manager.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "net/tables/lookups.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"
#include "wallet/page/ui_qrb_pay_barcode_popup.h"
#include "wallet/page/wallet_amounts.h"
#include "wallet/vip/ui_vip_info_popup.h"

namespace Trovi {
namespace {

using CardType = QRBPayCardPanel::CardType;

const std::string kCardCell = PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + "UIQRBPayCardCell";
const std::string kCardToggleCell = PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + "UIQRBPayCardToggleCell";
const std::string kCardSheet = PathManager::UI_ATLAS_NEW_PATH + "UIQRBPayPage/UIQRBPayPage";
constexpr size_t kMin = static_cast<size_t>(QRBPayCardPanel::CardRange::Min);
constexpr size_t kMax = static_cast<size_t>(QRBPayCardPanel::CardRange::Max);
constexpr int kCardCount = static_cast<int>(CardType::Max);

size_t IndexOf(UIQRBPayPage::PanelType type) { return static_cast<size_t>(type); }

// The button that a text stands on: its own object's, or the nearest above it.
Ref<Button> ButtonOf(const Ref<Text>& text) { return text->Object()->GetComponentInParent<Button>(); }

}  // namespace

QRBPayTopPanel::QRBPayTopPanel(Ref<UIBase> parent) : QRBPayPanelBase(std::move(parent)) {
  _whileAlive.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this, &QRBPayTopPanel::Refresh);
  _lpPointText = _parent->Child<Text>(LP_POINT_TEXT);
  _availableBuyCouponCountText = _parent->Child<Text>(AVAILABLE_BUY_COUPON_COUNT);
}

void QRBPayTopPanel::Refresh() {
  _lpPointText->SetPlainText(BalanceText(PlayerInfo::GetInstnace()->_i_haveLeafletPoint()));
  _availableBuyCouponCountText->SetPlainText(Format("X {0}", GetMonthlyBuyCount()));
}

uint32_t QRBPayTopPanel::GetMonthlyBuyCount() { return MonthlyBuyCount(); }

QRBPayCardPanel::QRBPayCardPanel(Ref<UIBase> parent) : QRBPayPanelBase(std::move(parent)) {
  const Ref<SceneObject> panel = _parent->Child(CARD_PANEL);
  _scroller = panel->GetComponentInChildren<RecyclingList>();
  _cardToggleGroup = panel->GetComponentInChildren<ToggleGroup>();
  _cellWidth = RecyclingList::TemplateSize(kCardCell).x;
  _scroller->SetSource(this);
}

void QRBPayCardPanel::Start() { InitializeCardToggle(); }

// The list makes cells only for the cards in view and reuses them, so a dot may have no cell to hear it, or one that
// now shows the other card. The group, heard after the dot's own listeners, has the last word.
void QRBPayCardPanel::InitializeCardToggle() {
  _cardToggleGroup->OnSelected.Add(this, [this](int card) {
    if (card >= 0 && card < kCardCount) ChangeCardType(static_cast<CardType>(card));
  });
  for (int card = 0; card < kCardCount; ++card) {
    const auto toggle = SceneObject::Instantiate(kCardToggleCell, _cardToggleGroup->Object())->Require<Toggle>();
    toggle->SetGroup(_cardToggleGroup);
    toggle->SetIsOnWithoutNotify(card == 0);
    _cardToggle.at(static_cast<size_t>(card)) = toggle;
  }
  _scroller->Reload();
}

void QRBPayCardPanel::OnEnable() { _parent->StartRoutine(CheckScrollerPosition()); }

void QRBPayCardPanel::OnDisable() { _parent->StopAllRoutines(); }

// The first card starts whole at the left. A card fills the view, so starting a tenth of a card in would cut its title
// and show the edge of the next.
void QRBPayCardPanel::InitializeCardRange() {
  _scroller->JumpTo(0);
  _cardRangeDic.clear();
  for (int card = 0; card < kCardCount; ++card) {
    const double start = _scroller->StartOf(card);
    _cardRangeDic[static_cast<CardType>(card)] = {start - _cellWidth * 0.5, start + _cellWidth * 0.5};
  }
}

Routine QRBPayCardPanel::CheckScrollerPosition() {
  // The enable comes before the start that makes the cards: ranges taken then would all be 0, and a dragged card would
  // never give its place back.
  co_await Until([this] { return _scroller->Count() > 0; });
  InitializeCardRange();
  while (true) {
    const auto& range = _cardRangeDic.at(_curCard);
    const double position = _scroller->ScrollPosition();
    const int current = static_cast<int>(_curCard);
    if (position < range[kMin]) {
      SelectCard(static_cast<CardType>(std::clamp(current - 1, 0, kCardCount - 1)));
    } else if (position > range[kMax]) {
      SelectCard(static_cast<CardType>(std::clamp(current + 1, 0, kCardCount - 1)));
    }
    co_await Seconds(0.1);
  }
}

void QRBPayCardPanel::SelectCard(CardType cardType) {
  ChangeCardType(cardType);
  if (const auto& toggle = _cardToggle.at(static_cast<size_t>(cardType))) toggle->SetIsOn(true);
}

void QRBPayCardPanel::ChangeCardType(CardType cardType) {
  if (cardType == _curCard) return;
  _curCard = cardType;
  _scroller->SetScrollPosition(_scroller->StartOf(static_cast<int>(cardType)));
}

// No cards until the start has made their toggles: a card bound before then would have no toggle to follow.
int QRBPayCardPanel::GetNumberOfCells(RecyclingList& /*list*/) { return _cardToggle[0] ? kCardCount : 0; }

float QRBPayCardPanel::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) { return _cellWidth; }

Ref<Component> QRBPayCardPanel::GetCellView(RecyclingList& list, int dataIndex) {
  const auto cell = list.TakeCell<UIQRBPayCardCell>(kCardCell);
  cell->SetData(_cardToggle.at(static_cast<size_t>(dataIndex)), dataIndex, *this);
  return cell;
}

void UIQRBPayCardCell::Awake() {
  _warningText = Child<Text>("Warning_Text");
  _cardImg = Child<Image>("Card_Img");
  Object()->GetComponentInChildren<Button>()->OnClick.Add(this, &UIQRBPayCardCell::ShowBarcodePopUp);
  for (size_t card = 0; card < _cardSpriteArray.size(); ++card) {
    _cardSpriteArray[card] = SpriteLoaderManager::GetSprite(kCardSheet, ".png", CARD_SPRITES[card]);
  }
}

void UIQRBPayCardCell::SetData(Ref<Toggle> cardToggle, int cardType, QRBPayCardPanel& parent) {
  _cardToggle = std::move(cardToggle);
  _cardToggle->OnValueChanged.Clear();
  _cardToggle->OnValueChanged.Add(this, &UIQRBPayCardCell::ChangeToggle);
  _cardType = cardType;
  _parent = &parent;
  _cardImg->SetSprite(_cardSpriteArray.at(static_cast<size_t>(cardType)));
  _warningText->SetPlainText(GlobalConfig::GetInstance()->BarcodePopupWarningMsg);
  // The card pictures carry no name of their own: without the title the two cards could not be told apart.
  Child<Text>("CardTitle_Text")
      ->SetPlainText(cardType == 1 ? UIQRBPayBarcodePopUp::GS25_BARCODE_TITLE
                                   : UIQRBPayBarcodePopUp::TOTAL_BARCODE_TITLE);
}

void UIQRBPayCardCell::ChangeToggle(bool isOn) {
  if (isOn && _parent) _parent->ChangeCardType(static_cast<QRBPayCardPanel::CardType>(_cardType));
}

void UIQRBPayCardCell::ShowBarcodePopUp() {
  auto& param = UIQRBPayBarcodePopUp::Param();
  param.CardType = _cardType;
  ShowPopup<UIQRBPayBarcodePopUp>(param);
}

void UIQRBPayPage::Awake() {
  MainScenePageBase::Awake();
  _lpPointText = Child<Text>(QRBPayTopPanel::LP_POINT_TEXT);
  _availableBuyCouponText = Child<Text>(QRBPayTopPanel::AVAILABLE_BUY_COUPON_COUNT);
  ButtonOf(_lpPointText)->OnClick.Add([] { ShowPopup<UILPUsageHistoryPopUp>(); });
  ButtonOf(_availableBuyCouponText)->OnClick.Add(this, &UIQRBPayPage::ClickCouponPlusButton);
  _qrbPayPanelArray[IndexOf(PanelType::Top)] = std::make_unique<QRBPayTopPanel>(this);
  _qrbPayPanelArray[IndexOf(PanelType::ADBanner)] = std::make_unique<QRBPayBanner>(this);
  _qrbPayPanelArray[IndexOf(PanelType::Card)] = std::make_unique<QRBPayCardPanel>(this);
  _whileAlive.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this,
                  &UIQRBPayPage::UpdateLPPointNAvailableBuyCouponCount);
}

void UIQRBPayPage::Start() {
  UpdateLPPointNAvailableBuyCouponCount();
  ShowFirstVisitTutorial(MAIN_TUTORIAL_TYPE::QrbPay);
  ForEachPanel(&QRBPayPanelBase::Start);
}

void UIQRBPayPage::OnEnable() { ForEachPanel(&QRBPayPanelBase::OnEnable); }

void UIQRBPayPage::OnDisable() { ForEachPanel(&QRBPayPanelBase::OnDisable); }

void UIQRBPayPage::OnDestroy() {
  ForEachPanel(&QRBPayPanelBase::OnDestroy);
  _whileAlive.End();
}

// A creation step that failed part-way (a layout without one of its named children) leaves panels unmade; the page's
// start, enable, disable and destroy still run, and a missing panel would take the whole app down with them.
void UIQRBPayPage::ForEachPanel(void (QRBPayPanelBase::*operation)()) {
  for (const auto& panel : _qrbPayPanelArray) {
    if (panel) (*panel.*operation)();
  }
}

void UIQRBPayPage::UpdateLPPointNAvailableBuyCouponCount() {
  _availableBuyCouponText->SetPlainText(Format("{0}", GetMonthlyBuyCount()));
  _lpPointText->SetPlainText(BalanceText(PlayerInfo::GetInstnace()->_i_haveLeafletPoint()));
}

uint32_t UIQRBPayPage::GetMonthlyBuyCount() { return MonthlyBuyCount(); }

void UIQRBPayPage::ClickCouponPlusButton() {
  auto& param = UINoticePopUp::Param();
  param.InitNotice();
  param.Message = COUPON_PLUS_MESSAGE;
  param.YesButtonMsg = COUPON_PLUS_BUTTON;
  param.YesAutoHide = false;
  param.Callbacks = {Action::Unowned([] { ShowPopup<UIVipInfoPopUp>(); })};
  ShowPopup<UINoticePopUp>(param);
}

void UIQRBPayPage::GoBack() {
  if (const auto pages = UIMainPageManager::Instance()) pages->ChangeToggle(PAGE_TYPE::HOME_PAGE_TYPE);
}

QRBPayCardPanel& UIQRBPayPage::CardPanel() const {
  return static_cast<QRBPayCardPanel&>(*_qrbPayPanelArray[IndexOf(PanelType::Card)]);
}

}  // namespace Trovi
