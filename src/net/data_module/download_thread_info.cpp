#include "net/data_module/download_thread_info.h"

#include "core/overlay/progress_loading.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/scene/time.h"
#include "net/session.h"

namespace Trovi {
namespace {

constexpr int kAttempts = 2;
constexpr double kWatchSeconds = 30;   // of game time
constexpr double kClientTimeOut = 60;  // of real time, which ends an exchange while game time stands still
constexpr size_t kShortestAnswer = 10;
constexpr int kTitleInName = 15;

}  // namespace

Ref<DownloadThreadInfo> DownloadThreadInfo::MakeDownloadThreadInfo(Order order) {
  const std::string name = "DownloadThreadInfo_" + Substring(order.title, 0, kTitleInName);
  const Ref<DownloadThreadInfo> worker = SceneObject::Create(name)->AddComponent<DownloadThreadInfo>();
  worker->SetInit(std::move(order));
  return worker;
}

void DownloadThreadInfo::SetInit(Order order) {
  _order = std::move(order);
  if (_order.showLoadingLabel) {
    _overlay = ProgressLoading::GetInstance()->ShowProgress(_order.title, false, _order.preventInteraction);
  }
  StartRoutine(ChkCompleteDownload());
}

Routine DownloadThreadInfo::ChkCompleteDownload() {
  for (int attempt = 0; attempt < kAttempts && !b_successFlag; ++attempt) {
    StartDataLoading();
    const double start = Time::Now();
    while (!_complete && Time::Now() - start <= kWatchSeconds) co_await EndOfFrame();
    if (!_complete) {
      _call.Cancel();
      s_errMsg = "네트워크 상태가 원할하지 못합니다. \n잠시 후 다시 시도해 주세요. (time out)";
    }
    b_successFlag = s_errMsg.empty();
    HideOverlay();
  }
  Object()->Destroy();
  _order.done(*this);
}

void DownloadThreadInfo::StartDataLoading() {
  _complete = false;
  s_errMsg.clear();
  HttpRequest request{.url = _order.url, .headers = _order.headers, .timeOut = kClientTimeOut};
  if (_order.form) {
    request.method = HttpRequest::Method::PostForm;
    request.form = _order.form->Encode();  // escaped: a typed "&" or "+" would otherwise split or change a field
  }
  _call = Http::Client().Send(std::move(request), {this, &DownloadThreadInfo::DownloadCompleted});
}

void DownloadThreadInfo::DownloadCompleted(const HttpResponse& response) {
  if (response.Ok() && response.body.size() >= kShortestAnswer) {
    bytes = response.body;
  } else {
    s_errMsg = "인터넷 연결 상태를 확인해 주십시오";
  }
  _complete = true;
}

// Only the overlay this worker showed: hiding the shared one for a retry would take down another wait's overlay.
void DownloadThreadInfo::HideOverlay() {
  if (const auto overlay = std::exchange(_overlay, nullptr)) overlay->HideProgress(false);
}

std::string DownloadThreadInfo::ToString() const {
  return Format(
      "b_complete:{0} \nb_success:{1} \nb_showLoadingLabel:{2} \nf_totalByte:{3} \ns_downloadFileURL:{4} \n"
      "s_errMsg:{5} \ncotent:\n{6}",
      _complete, b_successFlag, _order.showLoadingLabel, _call.BytesExpected(), _order.url, s_errMsg,
      Session::MaskCredentials(PercentUnescape(ToText(bytes))));
}

}  // namespace Trovi
