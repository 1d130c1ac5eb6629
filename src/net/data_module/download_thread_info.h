#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "platform/http.h"
#include "records/form.h"

namespace Trovi {

class ProgressLoading;

// One request outside the command queue, on a scene object of its own. The exchange runs on the HTTP client's own
// thread, which hands its answer back on the main thread, so no worker thread of its own is needed; this watches it,
// retries once, calls its owner once and destroys itself. If its scene ends first, nobody is called.
class DownloadThreadInfo final : public Component {
 public:
  struct Order {
    std::string s_loadingTitle;
    std::string s_downloadFileURL;
    std::optional<Form> sendParam;  // without one it is a GET
    std::vector<HttpHeader> sendHeaderParam;
    bool b_showLoadingLabel = false;
    bool b_preventInteractionUnderPanel = false;
    Callback<void(const DownloadThreadInfo&)> callbackFunc;
  };

  static Ref<DownloadThreadInfo> MakeDownloadThreadInfo(Order order);

  // For diagnostics; credentials in the answer are masked.
  std::string ToString() const;

  bool b_successFlag = false;
  std::string s_errMsg;
  Bytes bytes;

 protected:
  // A worker that goes with its scene takes its overlay with it, or the overlay would cover the next scene for good.
  void OnDestroy() override { HideOverlay(); }

 private:
  void SetInit(Order order);
  void StartDataLoading();
  void DownloadCompleted(const HttpResponse& response);
  Routine ChkCompleteDownload();
  void HideOverlay();

  Order _order;
  HttpCall _call;
  bool b_complete = false;
  double f_timeOut = 30;  // of game time
  Ref<ProgressLoading> progressLoading;
};

}  // namespace Trovi
