/*
 * Runs the bar-based scene: one current page with its bars, changed by clicks on the bottom bars.
 * Awake reads the page records from the template; Start hides everything, binds the buttons, lets
 * the pages initialise and then enters CollectPage through ChangeState. Each change leaves the old
 * page, enters the new one and sets the bars and notice tint to match. The wallet page is kept
 * outside the records and takes the current page's place without becoming the current one.
 * Alongside, a routine fetches the rolling notices.
 */
#include "main/bar_scene/main_scene_manager.h"

#include <set>
#include <utility>

#include "api/game_actions.h"
#include "api/mission.h"
#include "api/system.h"
#include "core/config/global_config.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "main/bar_scene/bottom_bars.h"
#include "main/bar_scene/tutorial_status.h"
#include "main/events/event_banner_manager.h"
#include "main/events/event_status_check_manager.h"
#include "main/older/news/ui_news_popup.h"
#include "main/older/rolling/ui_notice_controller.h"
#include "net/command/ping_check.h"
#include "net/command/web_net_manager.h"
#include "records/app_config.h"
#include "social/invite/friend_page/ui_friend_info_popup.h"
#include "wallet/vip/vip_check_manager.h"

namespace Trovi {
namespace {

// Held apart from the manager, which goes with its scene, so a flag cleared at one start is still
// cleared at the next.
struct RunFlags {
  bool gotoMypage = false;
  bool firstEnter = true;
};

size_t IndexOf(PAGE_STATE state) { return static_cast<size_t>(state); }

// The enumerator's own spelling is the key into the bars: PAGE_STATE::ShopPage looks up the entry
// "ShopPage", so renaming one means renaming the bar's children.
std::string NameOf(PAGE_STATE state) { return std::string(EnumName(state)); }

}  // namespace

bool& MainSceneManager::b_gotoMypageFlag() { return PerRun<RunFlags>().gotoMypage; }

bool& MainSceneFirstEnter() { return PerRun<RunFlags>().firstEnter; }

void MainSceneManager::Awake() {
  MonoSingleton::Awake();
  _soundIdx = Random::Range(1, 4);
  BlockImg = Object()->Child("BlockImg");
  ReadPageData();
  PlayDefaultBGM();
}

// The template names each page's objects: `pages` is a list of {page, bottomBar, topBar} in PAGE_STATE order, and
// `noticeBarColors` the notice bar's tint for each.
void MainSceneManager::ReadPageData() {
  const Json pages = Object()->Get("pages");
  const Json colors = Object()->Get("noticeBarColors");
  for (size_t i = 0; i < kPages; ++i) {
    const Json& record = pages[i];
    PageData& data = _pageDataArray[i];
    data.Page = Object()->Child<MainScenePageBase>(record["page"].AsString());
    data.BottomBar = Object()->Child<BottomBarBase>(record["bottomBar"].AsString());
    const std::string topBar = record["topBar"].AsString();
    if (!topBar.empty()) data.TopBar = Object()->Child<TopBarBase>(topBar);
    _noticeBarColor[i] = Color::FromArgb(colors[i].AsString(), Color{1, 1, 1, 1});
  }
  _walletPage = Object()->Find<MainScenePageBase>(WALLET_PAGE);
}

void MainSceneManager::Start() {
  EventBannerManager::Instance()->DownLoadBanner();
  std::vector<Ref<BottomBarBase>> bottomBars;
  HideAllBars(bottomBars);
  BindBottomBars(bottomBars);
  // The pages find their own parts in Init, once every page exists: a page entered before it would be bare.
  for (const auto& data : _pageDataArray) data.Page->Init();
  if (_walletPage) _walletPage->Init();
  OpenNewsIfDue();
  RequestCouponList();
  EventStatusCheckManager::Instance()->RequestStatus();
  // No page is current yet, so this first change leaves nothing and finds the bars as HideAllBars
  // reset them.
  ChangeState(PAGE_STATE::CollectPage);
  _rolling = StartRoutine(RollingNotices());
  RequestAllMissionStatus();
  if (std::exchange(b_gotoMypageFlag(), false)) UIFriendInfoPopup::Open(PlayerInfo::GetInstnace()->_s_no());
  StartConfiguredKeepAlive();
  VipCheckManager::Instance()->Init();
}

void MainSceneManager::HideAllBars(std::vector<Ref<BottomBarBase>>& bottomBars) {
  std::set<const BottomBarBase*> seen;
  for (const PageData& data : _pageDataArray) {
    data.BottomBar->Reset();
    data.BottomBar->SetActive(false);
    if (data.TopBar) {
      data.TopBar->Reset();
      data.TopBar->SetActive(false);
    }
    data.Page->SetActive(false);
    // Pages may share a bar, and each distinct bar is collected once: listed twice, its buttons
    // would get two handlers and a click would run ChangeState twice.
    if (seen.insert(data.BottomBar.Get()).second) bottomBars.push_back(data.BottomBar);
  }
  if (_walletPage) _walletPage->SetActive(false);
}

void MainSceneManager::BindBottomBars(const std::vector<Ref<BottomBarBase>>& bottomBars) {
  for (const auto& bar : bottomBars) {
    for (size_t i = 0; i < kPages; ++i) {
      const auto state = static_cast<PAGE_STATE>(i);
      const auto* entry = bar->GetData(NameOf(state));
      if (!entry) {
        Log::Error("Not Found Bottom Data = " + NameOf(state));
        continue;
      }
      entry->Button->OnClick.Add(this, [this, state] { ChangeState(state); });
    }
    if (const auto* wallet = bar->GetData(WALLET_PAGE); wallet && _walletPage) {
      wallet->Button->OnClick.Add(this, &MainSceneManager::ShowWalletPage);
    }
  }
}

void MainSceneManager::OpenNewsIfDue() {
  // The flag is spent before the other conditions are tested: a first start with a tutorial
  // unfinished opens no news, and neither does a later start in the same run.
  if (!std::exchange(MainSceneFirstEnter(), false)) return;
  const auto& done = TutorialStatus();
  if (done.main == 1 && done.wallet == 1 && done.vip == 1 && GlobalConfig::GetInstance()->GetDailyAlarmEnable()) {
    ShowPopup<UINewsPopUp>();
  }
}

void MainSceneManager::LeaveCurrentPage() {
  // The wallet page is not in the array and has to be left separately. ShowWalletPage has already
  // called the current page's Exit, so that page gets a second Exit here and must bear it.
  if (_walletPage && _walletPage->Object()->ActiveSelf()) _walletPage->Exit();
  if (!_curPageData) return;
  _curPageData->Page->Exit();
  _curPageData->BottomBar->SetActive(false);
  if (_curPageData->TopBar) _curPageData->TopBar->SetActive(false);
}

void MainSceneManager::ChangeState(PAGE_STATE pageState) {
  const size_t index = IndexOf(pageState);
  if (index >= kPages) return;  // MaxPage counts the pages and names none: it would read past the records
  PageData* previous = _curPageData;
  LeaveCurrentPage();
  _curPageData = &_pageDataArray[index];
  // Enter runs before _curPageState is set, so anything it calls still reads the old page from
  // curPageState(), or MaxPage on the first change.
  _curPageData->Page->Enter();
  _curPageState = pageState;
  ShowBars(previous, *_curPageData, NameOf(pageState));
  if (const auto notices = UINoticeController::Instance()) {
    if (const auto background = notices->NoticeBackGroundImage()) background->SetColor(_noticeBarColor[index]);
  }
}

void MainSceneManager::ShowBars(const PageData* previous, const PageData& next, const std::string& entry) {
  // Only a bar that was not showing is reset, as it may hold the selection of its last visit. A
  // shared bar stays as it is, and Active releases its old entry.
  if (previous && previous->BottomBar != next.BottomBar) next.BottomBar->Reset();
  if (previous && previous->TopBar != next.TopBar && next.TopBar) next.TopBar->Reset();
  next.BottomBar->SetActive(true);
  if (next.TopBar) next.TopBar->SetActive(true);
  next.BottomBar->Active(entry);
}

// The wallet page takes the current page's place under the same bars, until the next page change.
void MainSceneManager::ShowWalletPage() {
  if (!_walletPage || !_curPageData) return;
  _curPageData->Page->Exit();
  // _curPageData and _curPageState keep the page beneath, so ChangeState to that same page leads
  // back, and curPageState() alone does not tell that the wallet shows.
  _walletPage->Enter();
  _curPageData->BottomBar->Active(WALLET_PAGE);
}

bool MainSceneManager::WalletPageShowing() const { return _walletPage && _walletPage->Object()->ActiveSelf(); }

void MainSceneManager::UpdateRedDot(TopBarBase::RED_DOT_TYPE type, bool enable) {
  for (const PageData& data : _pageDataArray) {
    if (data.TopBar) data.TopBar->UpdateRedDot(type, enable);
  }
}

void MainSceneManager::RequestAllMissionStatus() { GetApi<API::GetAllMissionStatus>().Request(); }

// Asked again 1800 seconds after each request, whatever became of it.
Routine MainSceneManager::RollingNotices() {
  while (true) {
    auto& api = GetApi<API::GetMainRollingData>();
    api.CompleteMsg = {this, &MainSceneManager::CompleteRollingData};
    api.Request();
    co_await Seconds(kRollingSeconds);
  }
}

void MainSceneManager::CompleteRollingData(const API::GetMainRollingDataResponse& reply) {
  const auto notices = UINoticeController::Instance();
  if (!notices) return;
  for (const std::string& line : reply.mainRollingMsg) notices->AddNotice(line);
}

void MainSceneManager::OnDestroy() {
  MonoSingleton::OnDestroy();
  // At shutdown the net manager may have gone first, and GetApi is not used then. Otherwise the
  // handler is cleared so that a late reply does not call into this destroyed object.
  if (!TroviWebNetManager::IsNull()) {
    _rolling.Stop();
    GetApi<API::GetMainRollingData>().CompleteMsg = nullptr;
  }
}

}  // namespace Trovi
