#pragma once

#include <deque>
#include <memory>

#include "core/singleton.h"
#include "net/command/web_net_data.h"

namespace Trovi {

// Carries the server commands: one exchange at a time, in the order they were asked for.
class TroviWebNet final : public MonoDontDestroySingleton<TroviWebNet> {
 public:
  static constexpr int MAX_RETRY = 3;

  using DATA_TYPE = WebNetDataType;
  using WebNetDataBase = Trovi::WebNetDataBase;
  using WebNetData = Trovi::WebNetData;
  using WebNetMultiSectionData = Trovi::WebNetMultiSectionData;

  // A form or an upload, in one call: a request carries more than its address, time-out, fields and two callbacks
  // (whether it may go twice, and what an answer that is not JSON does), which separate forms would each have to take.
  static void Request(std::unique_ptr<WebNetDataBase> request) { Instance()->AddRequest(std::move(request)); }
  // The answer without the white space around it.
  static std::string ReceiveDataPostProcess(std::string_view text);
  // True while an exchange is in flight or waiting.
  bool Send() const { return !_requestList.empty(); }

 private:
  void AddRequest(std::unique_ptr<WebNetDataBase> request);
  static HttpRequest ExchangeOf(const WebNetDataBase& request);
  void WWWProcess();
  void OnExchangeEnded(const HttpResponse& response);
  bool RetryRequest(const HttpResponse& failure);
  static void Deliver(const WebNetDataBase& request, const HttpResponse& response);

  std::deque<std::unique_ptr<WebNetDataBase>> _requestList;  // the first is in flight
  int _retryCount = 0;
};

}  // namespace Trovi
