#include "wallet/pay/qrb_pay_banner.h"

#include <algorithm>

#include "core/path_manager.h"
#include "core/ui_base.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "main/events/event_banner_manager.h"

namespace Trovi {
namespace {

constexpr size_t kMin = static_cast<size_t>(QRBPayBanner::BannerRange::Min);
constexpr size_t kMax = static_cast<size_t>(QRBPayBanner::BannerRange::Max);

}  // namespace

QRBPayBanner::QRBPayBanner(Ref<UIBase> parent) : QRBPayPanelBase(std::move(parent)) {
  const std::string cell = PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + "UIQRBPayBannerCell";
  _scroller = _parent->Child(AD_BANNER_PANEL)->Require<RecyclingList>();
  _cellWidth = RecyclingList::TemplateSize(cell).x;
  _banners.Attach(_scroller, cell);
  // The list's spinner until the scene's banners have come: its empty look would say there are none while they load.
  const auto banners = EventBannerManager::Instance();
  if (banners && !banners->HasBannerList() && !banners->HasFailed()) {
    _banners.SetLoading();
  } else {
    _banners.SetRows(CurrentBanners());
  }
  _bannerCounterText = _parent->Child<Text>(BANNER_COUNT_TEXT);
  _bannerCounterText->SetPlainText("0");
}

int QRBPayBanner::BannerCount() const {
  const auto banners = EventBannerManager::Instance();
  return banners ? static_cast<int>(banners->BannerDataList().size()) : 0;
}

void QRBPayBanner::OnEnable() {
  if (const auto banners = EventBannerManager::Instance()) {
    banners->CompleteDownLoadTextureCallBack.Add(this, &QRBPayBanner::SetTexture);
    banners->OnCompleteDownLoadBannerData.Add(this, &QRBPayBanner::UpdateBannerCounter);
    banners->OnDownLoadBannerFailed.Add(this, &QRBPayBanner::StopLoading);
    if (banners->HasFailed()) StopLoading();
    // A list that came while the strip was covered was heard of by no one, and its spinner would turn for good.
    if (banners->HasBannerList() && _banners.IsLoading()) UpdateBannerCounter();
  }
  // A picture that came while the strip was covered is heard of by no one, and its banner would stay bare.
  CatchUpBannerPictures(_banners);
  StartWatcher();
}

void QRBPayBanner::OnDisable() {
  if (const auto banners = EventBannerManager::Instance()) {
    banners->CompleteDownLoadTextureCallBack.Remove({this, &QRBPayBanner::SetTexture});
    banners->OnCompleteDownLoadBannerData.Remove({this, &QRBPayBanner::UpdateBannerCounter});
    banners->OnDownLoadBannerFailed.Remove({this, &QRBPayBanner::StopLoading});
  }
}

void QRBPayBanner::Start() { _parent->StartRoutine(UpdateBanner()); }

Routine QRBPayBanner::UpdateBanner() {
  co_await Until([this] { return BannerCount() > 0; });
  UpdateBannerCounter();
  StartWatcher();
}

void QRBPayBanner::SetTexture(const std::string& url, TexturePtr texture) { ShowBannerPicture(_banners, url, texture); }

// The list did not come, as its notice said: no spinner, and no empty look either.
void QRBPayBanner::StopLoading() { _banners.StopLoading(); }

// Without banners there is no "1/0" to show.
void QRBPayBanner::ShowCounter(int shownIndex) {
  const int count = BannerCount();
  _bannerCounterText->SetPlainText(count == 0 ? "0" : Format("{0}/{1}", shownIndex + 1, count));
}

// The counter's badge is drawn over the banners.
void QRBPayBanner::UpdateBannerCounter() {
  ShowCounter(0);
  const auto badge = _bannerCounterText->Object()->Parent();
  badge->SetSiblingIndex(badge->Parent()->ChildCount() - 1);
  _banners.SetRows(CurrentBanners());
}

void QRBPayBanner::InitializeBannerRange() {
  _bannerRangeDic.clear();
  for (int k = 0; k < BannerCount(); ++k) {
    const double start = _scroller->StartOf(k);
    _bannerRangeDic[k] = {start - _cellWidth * 0.5, start + _cellWidth * 0.5};
  }
}

// At most one watcher and one timer run for a strip.
void QRBPayBanner::StartWatcher() {
  _watcher.Stop();
  _timer.Stop();
  _watcher = _parent->StartRoutine(CheckScrollerPosition());
}

Routine QRBPayBanner::CheckScrollerPosition() {
  _scroller->JumpTo(0);
  InitializeBannerRange();
  _timer = _parent->StartRoutine(UpdateBannerMovingTime());
  while (true) {
    const auto range = _bannerRangeDic.find(_curBannerIdx);
    if (range == _bannerRangeDic.end()) co_return;
    const double position = _scroller->ScrollPosition();
    const int last = static_cast<int>(_bannerRangeDic.size()) - 1;
    if (position < range->second[kMin]) {
      ChangeBannerIdx(std::clamp(_curBannerIdx - 1, 0, last));
    } else if (position > range->second[kMax]) {
      ChangeBannerIdx(std::clamp(_curBannerIdx + 1, 0, last));
    }
    co_await Seconds(0.1);
  }
}

void QRBPayBanner::ChangeBannerIdx(int bannerIdx) {
  if (bannerIdx == _curBannerIdx) return;
  ShowCounter(bannerIdx);
  _curBannerIdx = bannerIdx;
  _scroller->SetScrollPosition(bannerIdx == 0 ? 0 : _scroller->StartOf(bannerIdx));
}

// A banner that the player chose does not reset the timer.
Routine QRBPayBanner::UpdateBannerMovingTime() {
  while (true) {
    co_await NextFrame();
    _bannerMoveTimer -= Time::Delta();
    if (_bannerMoveTimer > 0) continue;
    const int count = static_cast<int>(_bannerRangeDic.size());
    if (count > 0) ChangeBannerIdx(_curBannerIdx + 1 == count ? 0 : std::clamp(_curBannerIdx + 1, 0, count - 1));
    _bannerMoveTimer = MAX_BANNER_MOVE_TIME;
  }
}

}  // namespace Trovi
