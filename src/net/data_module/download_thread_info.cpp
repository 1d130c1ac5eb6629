#include "net/data_module/download_thread_info.h"

#include "core/overlay/progress_loading.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/scene/time.h"
#include "net/session.h"

namespace Trovi {
namespace {

constexpr int kAttempts = 2;
constexpr double kClientTimeOut = 60;  // of real time, which ends an exchange while game time stands still
constexpr size_t kShortestAnswer = 10;
constexpr int kTitleInName = 15;

}  // namespace

Ref<DownloadThreadInfo> DownloadThreadInfo::MakeDownloadThreadInfo(Order order) {
  const std::string name = "DownloadThreadInfo_" + Substring(order.s_loadingTitle, 0, kTitleInName);
  const Ref<DownloadThreadInfo> worker = SceneObject::Create(name)->AddComponent<DownloadThreadInfo>();
  worker->SetInit(std::move(order));
  return worker;
}

void DownloadThreadInfo::SetInit(Order order) {
  _order = std::move(order);
  if (_order.b_showLoadingLabel) {
    progressLoading = ProgressLoading::GetInstance()->ShowProgress(_order.s_loadingTitle, false,
                                                                   _order.b_preventInteractionUnderPanel);
  }
  StartRoutine(ChkCompleteDownload());
}

Routine DownloadThreadInfo::ChkCompleteDownload() {
  for (int attempt = 0; attempt < kAttempts && !b_successFlag; ++attempt) {
    StartDataLoading();
    const double start = Time::Now();
    while (!b_complete && Time::Now() - start <= f_timeOut) co_await EndOfFrame();
    if (!b_complete) {
      _call.Cancel();
      s_errMsg = "네트워크 상태가 원할하지 못합니다. \n잠시 후 다시 시도해 주세요. (time out)";
    }
    b_successFlag = s_errMsg.empty();
    HideOverlay();
  }
  // Destroyed first, which takes effect at the frame's end, so that an owner that throws leaves no worker behind.
  Object()->Destroy();
  _order.callbackFunc(*this);
}

void DownloadThreadInfo::StartDataLoading() {
  b_complete = false;
  s_errMsg.clear();
  bytes.clear();
  HttpRequest request{.url = _order.s_downloadFileURL, .headers = _order.sendHeaderParam, .timeOut = kClientTimeOut};
  if (_order.sendParam) {
    request.method = HttpRequest::Method::PostForm;
    request.form = _order.sendParam->Encode();  // escaped: a typed "&" or "+" would otherwise split or change a field
  }
  _call = Http::Client().Send(std::move(request), {this, &DownloadThreadInfo::DownloadCompleted});
}

void DownloadThreadInfo::DownloadCompleted(const HttpResponse& response) {
  if (response.Ok() && response.body.size() >= kShortestAnswer) {
    bytes = response.body;
  } else if (response.refused) {
    s_errMsg = response.error;
  } else {
    s_errMsg = "인터넷 연결 상태를 확인해 주십시오";
  }
  b_complete = true;
}

// Only the overlay this worker showed: hiding the shared one for a retry would take down another wait's overlay.
void DownloadThreadInfo::HideOverlay() {
  if (const auto overlay = std::exchange(progressLoading, nullptr)) overlay->HideProgress(false);
}

std::string DownloadThreadInfo::ToString() const {
  return Format(
      "bb_complete:{0} \nb_success:{1} \nb_showLoadingLabel:{2} \nf_totalByte:{3} \ns_downloadFileURL:{4} \n"
      "s_errMsg:{5} \ncotent:\n{6}",
      b_complete, b_successFlag, _order.b_showLoadingLabel, _call.BytesExpected(), _order.s_downloadFileURL, s_errMsg,
      Session::MaskCredentials(PercentUnescape(ToText(bytes))));
}

}  // namespace Trovi
