/*
 * Drives the home page's wallet tab by switching between two looks, one that creates a wallet and
 * one that lists its tokens. Enter picks the look by whether the player has a wallet, and a
 * finished creation moves on to the list. Tokens are asked for in RequestWalletList, and the reply
 * goes through CompleteGetWalletList into the list look, which loads the icons by address and
 * fills the rows. Init must run before the rest, since it builds both looks and the array that
 * ChangeState picks from.
 */
#include "main/home/wallet/ui_electronic_wallet_sub_state.h"

#include "api/wallet.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "engine/base/date_time.h"
#include "engine/ui/button.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "net/command/web_net_manager.h"
#include "platform/addresses.h"
#include "platform/configuration.h"
#include "wallet/home_cell/ui_electronic_wallet_cell.h"

namespace Trovi {
namespace {

using WalletTab = UIHomePage::UIElectronicWalletSubState;
using WALLET_STATE = WalletTab::WALLET_STATE;

const std::string kWalletCell = PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + "UIElectronicWalletCell";

// A wallet status of 0 counts as a tutorial still running. It is read afresh at each call, so the
// answer may differ between a click and the notice that follows it.
bool WalletTutorialRuns() { return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.wallet == 0; }

Ref<PlayTutorialManager> Tutorials() { return PlayTutorialManager::Instance(); }

}  // namespace

WalletTab::UIElectronicWalletSubState(Ref<SceneObject> subPage) : UISubstateBase(std::move(subPage)) {}

WalletTab::~UIElectronicWalletSubState() = default;

void WalletTab::Init(UIHomePage& uIHomePage) {
  UISubstateBase::Init(uIHomePage);
  _walletCreateState = std::make_unique<WalletCreateState>(_subPage->Child("WalletCreate"));
  _walletListState = std::make_unique<WalletListState>(_subPage->Child("WalletList"));
  // In the order of WALLET_STATE, whose value ChangeState uses as the index: 0 is the create look,
  // 1 the list look.
  _walletStateArray = {_walletCreateState.get(), _walletListState.get()};
  for (WalletStateBase* state : _walletStateArray) {
    state->Init(*this);
    state->Exit();
  }
}

void WalletTab::Enter() {
  UISubstateBase::Enter();
  if (!PlayerInfo::GetInstnace()->HaveMyWallet()) {
    ChangeState(WALLET_STATE::WALLET_CREATE_TYPE);
    return;
  }
  ShowFirstVisitTutorial(MAIN_TUTORIAL_TYPE::Wallet);
  RequestWalletList();
  ChangeState(WALLET_STATE::WALLET_LIST_TYPE);
}

// The old look is hidden before the new one is shown, so choosing the current look again leaves it
// shown. MAX_TYPE is no look: its index, 2, is past the array's end, and at() throws.
void WalletTab::ChangeState(WALLET_STATE state) {
  if (_curState) _curState->Exit();
  _curState = _walletStateArray.at(static_cast<size_t>(state));
  _curState->Enter();
}

// Between Init and the first ChangeState no look is chosen, and the answer is MAX_TYPE.
WALLET_STATE WalletTab::CurState() const {
  if (_curState == _walletListState.get()) return WALLET_STATE::WALLET_LIST_TYPE;
  return _curState ? WALLET_STATE::WALLET_CREATE_TYPE : WALLET_STATE::MAX_TYPE;
}

void WalletTab::RequestWalletList() {
  _walletListState->ShowLoading();
  auto& api = GetApi<API::GetWalletList>();
  api.CompleteMsg = {this, &UIElectronicWalletSubState::CompleteGetWalletList};
  api.Request({_walletListState.get(), &WalletListState::StopLoading});
}

void WalletTab::CompleteGetWalletList(const API::GetWalletListResponse& reply) {
  _walletDataArray = reply.wallet_data;
  _walletListState->CompleteWalletList(_walletDataArray);
}

void WalletTab::WalletCreateState::Init(UIElectronicWalletSubState& parent) {
  WalletStateBase::Init(parent);
  _walletStateObject->Child<Button>("Create_Btn")->OnClick.Add(this, &WalletCreateState::CreateClick);
}

void WalletTab::WalletCreateState::CreateClick() {
  if (WalletTutorialRuns()) {
    if (const auto tutorials = Tutorials()) tutorials->SetTutorialStepUI(2, false);
  }
  auto& api = GetApi<API::CreateWallet>();
  api.CompleteMsg = {this, &WalletCreateState::CompleteCreateWallet};
  api.Request();
}

void WalletTab::WalletCreateState::CompleteCreateWallet(const API::CreateWalletResponse& response) {
  // Step 3 points at the wallet page's staking button, which this tab lacks; the tutorial points it itself once that
  // page's list is laid out, since pointed from here the hole would lie where the button stood before the list showed.
  ShowNoticeOnTop(response.result_text, Action::Unowned([] {
                    if (!WalletTutorialRuns()) return;
                    if (const auto tutorials = Tutorials()) tutorials->ChangeTutorialStepUI(2);
                  }));
  PlayerInfo::GetInstnace()->MakeWalletInfo(response.wallet_address);
  _parent->RequestWalletList();
  _parent->ChangeState(WALLET_STATE::WALLET_LIST_TYPE);
}

void WalletTab::WalletListState::Init(UIElectronicWalletSubState& parent) {
  WalletStateBase::Init(parent);
  _tokens.Attach(_walletStateObject->Child<RecyclingList>("Wallet_List"), kWalletCell,
                 {this, &WalletListState::FillCell});
  _walletStateObject->Child<Button>("Otp_Btn")->OnClick.Add(
      [] { OpenWebPage(Use<Configuration>().Link("otp_guide")); });
  _walletStateObject->Child<Button>("Refresh_Btn")
      ->OnClick.Add(&parent, &UIElectronicWalletSubState::RequestWalletList);
}

// Every list has a loading look: without it the tab would stand blank until the first tokens came.
void WalletTab::WalletListState::ShowLoading() {
  if (_tokens.Rows().empty()) _tokens.SetLoading();
}

void WalletTab::WalletListState::CompleteWalletList(const std::vector<WalletData>& rows) {
  // Stamped before SetRows, since FillCell hands this text to the cells it fills.
  _syncTime = DateTime::Now().ToString("yyyy년 M월 d일 dddd tt h:mm:ss") + " 기준";
  ReleaseIcon();
  if (rows.empty()) {
    // The rows shown stay as they were; with none shown, the empty look takes the spinner's place, which would turn for
    // good.
    if (_tokens.Rows().empty()) _tokens.SetRows({});
    return;
  }
  for (const WalletData& row : rows) {
    const std::string& url = row.token_list.token_image;
    // Rows that share an address load it once, and an icon still on its way from an earlier list
    // is not asked for again. With rows A, A, B, where A had arrived and B is awaited, ReleaseIcon
    // has just dropped A, so A is loaded once more and B is left to arrive.
    if (url.empty() || _iconDic.contains(url)) continue;
    HeldPicture& icon = _iconDic[url];
    icon.Load(url, {this, [this, url](TexturePtr texture) { OnDownloadComplete(url, texture); }});
    // Marking the address as awaited keeps ReleaseIcon from dropping the picture before it
    // arrives.
    if (!icon.GetTexture()) _awaitedIcons.insert(url);
  }
  _tokens.SetRows(rows);
}

// Only the icons that have come are given up: one still on its way arrives as it would, for the row that awaits it.
void WalletTab::WalletListState::ReleaseIcon() {
  std::erase_if(_iconDic, [this](const auto& icon) { return !_awaitedIcons.contains(icon.first); });
}

void WalletTab::WalletListState::OnDownloadComplete(const std::string& url, TexturePtr texture) {
  _awaitedIcons.erase(url);
  // A download that brought no texture leaves the cell as it is. Its address is no longer awaited,
  // so the next ReleaseIcon drops the entry and a later list can ask for it again.
  if (!texture) return;
  for (const auto& cell : _tokens.VisibleCells()) {
    if (cell->WalletData().token_list.token_image == url) {
      cell->SetTexture(texture);
      return;
    }
  }
}

// An icon still loading gives no texture here. OnDownloadComplete puts it into a visible cell, and
// a row out of view finds it in _iconDic when it is next filled.
void WalletTab::WalletListState::FillCell(UIElectronicWalletCell& cell, const WalletData& row, int /*dataIndex*/) {
  const auto held = _iconDic.find(row.token_list.token_image);
  cell.SetData(*this, row, held == _iconDic.end() ? nullptr : held->second.GetTexture(), _syncTime);
}

}  // namespace Trovi
