/*
 * Runs the wallet page as two panels, one shown at a time: one creates a wallet, the other lists
 * its tokens. Entering the page picks the panel by whether the player has a wallet, and a
 * successful creation turns to the list. The page requests the tokens, keeps the reply's rows and
 * hands them to the list panel, which loads the icons and fills the cells. Awake must have built
 * both panels before a panel change or a list reply, since both reach them through the array.
 */
#include "wallet/page/wallet_page.h"

#include "api/wallet.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "main/bar_scene/main_scene_manager.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "net/command/web_net_manager.h"
#include "platform/addresses.h"
#include "platform/configuration.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"
#include "wallet/page/ui_barcode_popup.h"
#include "wallet/page/ui_wallet_info_popup.h"
#include "wallet/page/wallet_amounts.h"
#include "wallet/staking/ui_staking_main_popup.h"
#include "wallet/wizards/exchange/ui_wallet_lp_exchange_popup.h"

namespace Trovi {
namespace {

using WALLET_STATE_TYPE = WalletPage::WALLET_STATE_TYPE;
using STATUS_TYPE = API::GetWalletListResponse::STATUS_TYPE;

const std::string kWalletCell = PathManager::UI_POPUP_PATH + "UIWalletCell/UIWalletCell";

// Read anew at each call, so the answer may differ between the click on the create button and the
// reply.
bool WalletTutorialRuns() { return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.wallet == 0; }

// The enum's values double as indexes of the panel array: LIST_TYPE is 0, CREATE_TYPE is 1, and
// MAX_TYPE, 2, is the array's size and no valid index.
size_t IndexOf(WALLET_STATE_TYPE type) { return static_cast<size_t>(type); }

}  // namespace

WalletPage::WalletPage() = default;
WalletPage::~WalletPage() = default;

void WalletPage::Awake() {
  MainScenePageBase::Awake();
  const Ref<SceneObject> list = Child(WALLET_LIST_GROUP);
  // Building a panel hides its object, so neither shows until ChangeSubState enters it.
  _walletSubStateArray[IndexOf(WALLET_STATE_TYPE::LIST_TYPE)] = std::make_unique<WalletListState>(list, *this);
  list->Child<Button>(BARCODE_BUTTON)->OnClick.Add(this, [this] {
    ShowQRBGiftCardORUsingBarcodePopUp(static_cast<int>(UIBarcodePopUp::BUTTON_TYPE::UsingBarcode));
  });
  list->Child<Button>(LP_USAGE_HISTORY_BUTTON)->OnClick.Add([] { ShowPopup<UILPUsageHistoryPopUp>(); });
  _walletSubStateArray[IndexOf(WALLET_STATE_TYPE::CREATE_TYPE)] =
      std::make_unique<WalletCreateState>(Child(WALLET_CREATE_GROUP), *this);
}

void WalletPage::Enter() {
  MainScenePageBase::Enter();
  // Without a wallet no list is requested here; CompleteCreateWallet does that once the wallet is
  // made.
  if (!PlayerInfo::GetInstnace()->HaveMyWallet()) return ChangeSubState(WALLET_STATE_TYPE::CREATE_TYPE);
  RequestWalletList();
  ChangeSubState(WALLET_STATE_TYPE::LIST_TYPE);
}

void WalletPage::RequestWalletList() {
  auto& api = GetApi<API::GetWalletList>();
  api.CompleteMsg = {this, &WalletPage::CompleteGetWalletList};
  api.Request();
}

void WalletPage::CompleteGetWalletList(const API::GetWalletListResponse& reply) {
  _walletDataArray = reply.wallet_data;
  // The cast holds because Awake puts a WalletListState into this slot. The panel takes the rows
  // even while it is not the one shown.
  static_cast<WalletListState&>(*_walletSubStateArray[IndexOf(WALLET_STATE_TYPE::LIST_TYPE)])
      .CompleteWalletList(_walletDataArray);
}

// Hides the old panel before showing the new one; on the first call there is none to hide.
// Entering the current panel again hides and shows it. MAX_TYPE makes at() throw.
void WalletPage::ChangeSubState(WALLET_STATE_TYPE walletStateType) {
  if (_curSubState) _curSubState->Exit();
  _curSubState = _walletSubStateArray.at(IndexOf(walletStateType)).get();
  _curSubState->Enter();
}

// Compares addresses instead of keeping a second field in step with _curSubState. Once Awake has
// run, MAX_TYPE means that no panel was entered yet.
WALLET_STATE_TYPE WalletPage::CurState() const {
  for (size_t i = 0; i < _walletSubStateArray.size(); ++i) {
    if (_walletSubStateArray[i].get() == _curSubState) return static_cast<WALLET_STATE_TYPE>(i);
  }
  return WALLET_STATE_TYPE::MAX_TYPE;
}

void WalletPage::ShowQRBGiftCardORUsingBarcodePopUp(int buttonType) {
  auto& param = UIBarcodePopUp::Param();
  param.ButtonType = buttonType;
  ShowPopup<UIBarcodePopUp>(param);
}

WalletPage::WalletStateBase::WalletStateBase(Ref<SceneObject> gameObject, WalletPage& parent)
    : _gameObject(std::move(gameObject)), _parent(&parent) {
  // Uses the member, because the parameter has been moved from by now.
  _gameObject->SetActive(false);
}

WalletPage::WalletCreateState::WalletCreateState(Ref<SceneObject> gameObject, WalletPage& parent)
    : WalletStateBase(std::move(gameObject), parent) {
  _gameObject->Child<Button>(CREATE_BTN)->OnClick.Add(this, &WalletCreateState::CreateClick);
}

void WalletPage::WalletCreateState::CreateClick() {
  if (WalletTutorialRuns()) {
    if (const auto tutorials = PlayTutorialManager::Instance()) tutorials->SetTutorialStepUI(2, false);
  }
  auto& api = GetApi<API::CreateWallet>();
  api.CompleteMsg = {this, &WalletCreateState::CompleteCreateWallet};
  api.Request();
}

// Stores the address in the player's record first, then turns to the list with the same two calls
// that Enter makes for a player who has a wallet.
void WalletPage::WalletCreateState::CompleteCreateWallet(const API::CreateWalletResponse& reply) {
  // The tutorial points step 3 at the staking button itself, once the list and its button are laid out: pointed from
  // here, the hole would lie where the button stood before the list was shown.
  ShowNoticeOnTop(reply.result_text, Action::Unowned([] {
                    // Asked again when the action runs, since the status may have changed since
                    // the click. The lambda captures nothing, so it does not need this panel to
                    // exist.
                    if (!WalletTutorialRuns()) return;
                    if (const auto tutorials = PlayTutorialManager::Instance()) tutorials->ChangeTutorialStepUI(2);
                  }));
  PlayerInfo::GetInstnace()->MakeWalletInfo(reply.wallet_address);
  _parent->RequestWalletList();
  _parent->ChangeSubState(WALLET_STATE_TYPE::LIST_TYPE);
  if (const auto scene = MainSceneManager::Instance()) scene->RequestAllMissionStatus();
}

WalletPage::WalletListState::WalletListState(Ref<SceneObject> gameObject, WalletPage& parent)
    : WalletStateBase(std::move(gameObject), parent) {
  _tokenDataArray.Attach(_gameObject->Child<RecyclingList>(WALLET_LIST), kWalletCell,
                         {this, &WalletListState::FillCell});
  _gameObject->Child<Button>(OTP_RESET_BTN)->OnClick.Add(this, &WalletListState::OTPResetClick);
  _gameObject->Child<Button>(STAKING_BTN)->OnClick.Add(this, &WalletListState::StakingClick);
  _loadingGroup = _gameObject->Child(LOADING_GROUP);
}

// An empty list keeps the rows shown and the spinner as they are.
void WalletPage::WalletListState::CompleteWalletList(const std::vector<WalletData>& rows) {
  // Icons of an earlier reply are let go, so the map holds only addresses from the newest one.
  _spriteDic.clear();
  if (rows.empty()) return;
  _loadingGroup->SetActive(false);
  for (const WalletData& row : rows) {
    const std::string url = row.token_list.token_image;
    // Rows with the same icon address share one load: for the addresses A, A and an empty one,
    // Load is called once. A row without an address gets no entry.
    if (url.empty() || _spriteDic.contains(url)) continue;
    // The lambda copies the address, because the loop's string ends with its iteration. A std::map
    // leaves its entries in place when others are added, so a picture that is still loading does
    // not move.
    _spriteDic[url].Load(url, {this, [this, url](TexturePtr texture) { OnDownloadComplete(url, texture); }});
  }
  _tokenDataArray.SetRows(rows);
  _tokenDataArray.List()->JumpTo(0);
}

// Reaches only the cells visible now; a row that scrolls in later gets its icon through FillCell.
// A null texture leaves the cells as they are.
void WalletPage::WalletListState::OnDownloadComplete(const std::string& url, TexturePtr texture) {
  if (!texture) return;
  for (const auto& cell : _tokenDataArray.VisibleCells()) cell->SetTexture(url, texture);
}

void WalletPage::WalletListState::FillCell(UIWalletCell& cell, const WalletData& row, int /*dataIndex*/) {
  // Looked up with find, so that a missing address adds no entry; such a row gets a null texture.
  const auto held = _spriteDic.find(row.token_list.token_image);
  cell.SetData(row, held == _spriteDic.end() ? nullptr : held->second.GetTexture());
}

void WalletPage::WalletListState::OTPResetClick() { platform::OpenWebPage(Use<Configuration>().Link("otp_reset")); }

void WalletPage::WalletListState::StakingClick() { ShowPopup<UIStakingMainPopUp>(); }

void UIWalletCell::Awake() {
  Child<Button>("More_Btn")->OnClick.Add(this, &UIWalletCell::MoreClick);
  Child<Button>("Exchange_Btn")->OnClick.Add(this, &UIWalletCell::ExchangeClick);
  Child<Button>("Title_Btn")->OnClick.Add(this, &UIWalletCell::TitleClick);
  Child<Button>("Kakao_Btn")->OnClick.Add(this, &UIWalletCell::KaKaoClick);
}

// Writes every text and sets every switch for both cases, so that nothing of the row shown before
// remains when the cell is filled again. The copy in _data is what the buttons and SetTexture read
// later.
void UIWalletCell::SetData(const WalletData& row, TexturePtr titleSprite) {
  _data = row;
  const auto& token = row.token_list;
  Child<RawImage>("Title_Img")->SetTexture(std::move(titleSprite));
  // The row names its token: until the icons arrive every row shows the one default coin, and could be any token.
  Child<Text>("Title_Text")->SetPlainText(token.token_name);
  Child<Text>("Count_Text")->SetPlainText(token.token_count);
  const bool comingSoon = row.status == static_cast<uint8_t>(STATUS_TYPE::COMMING_SOON);
  Child("ComingSoon_Text")->SetActive(comingSoon);
  for (const char* name : {"InfoGroup", "Kakao_Btn", "More_Btn", "Exchange_Btn"}) Child(name)->SetActive(!comingSoon);
  // During a check only the three prices give way to the CHECKING text; the count, limits and
  // bonus still show. Otherwise prices are cut, not rounded, to two decimals: "12.349" shows as
  // "12.34".
  const bool checking = row.status == static_cast<uint8_t>(STATUS_TYPE::CHECKING_TYPE);
  const auto price = [checking](const std::string& text) { return checking ? CHECKING : TruncatedPrice(text, 2); };
  Child<Text>("Upper_Text")->SetPlainText(price(row.market_price.high));
  Child<Text>("Lower_Text")->SetPlainText(price(row.market_price.low));
  Child<Text>("Current_Text")->SetPlainText(price(row.market_price.current));
  Child<Text>("ExchangeDailyLimit_Text")
      ->SetPlainText(
          Format(EXCAHGNE_DAILY_LIMIT_DESCRIPTION, token.exchange_token_to_lp_daily_limit, token.token_name));
  Child<Text>("ExchangeLimit_Text")
      ->SetPlainText(Format(EXCAHGNE_LIMIT_DESCRIPTION, token.exchange_token_to_lp_limit, token.token_name));
  Child<Text>("BonusRate_Text")->SetPlainText(Format(BONUS_RATE_DESCRIPTION, token.bonus_rate));
}

// Called on each visible cell for each icon that arrives, so the cell takes only the one its
// present row names. Several rows with the same address all take it.
void UIWalletCell::SetTexture(const std::string& url, TexturePtr sprite) {
  if (url == _data.token_list.token_image) Child<RawImage>("Title_Img")->SetTexture(std::move(sprite));
}

void UIWalletCell::MoreClick() {
  UIWalletInfoPopUp::Open(_data.token_list.token_name, static_cast<STATUS_TYPE>(_data.status),
                          _data.token_list.kakao_url);
}

void UIWalletCell::ExchangeClick() {
  // The check gets this same method as its callback, so a call through it starts with the check
  // again and uses the row that the cell holds by then.
  if (!HasOtpOrOffersIt({this, &UIWalletCell::ExchangeClick})) return;
  auto& param = UIWalletLPExChangePopUp::Param();
  param.Symbol = _data.token_list.token_name;
  ShowPopup<UIWalletLPExChangePopUp>(param);
}

void UIWalletCell::TitleClick() { platform::OpenWebPage(_data.token_list.homepage); }

void UIWalletCell::KaKaoClick() { platform::OpenWebPage(_data.token_list.kakao_url); }

}  // namespace Trovi
