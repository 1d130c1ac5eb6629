#pragma once

#include <deque>

#include "core/singleton.h"
#include "platform/http.h"

namespace Trovi {

// Carries the server commands: one exchange at a time, in the order they were asked for.
class TroviWebNet final : public MonoDontDestroySingleton<TroviWebNet> {
 public:
  static constexpr int MAX_RETRY = 3;

  enum class DATA_TYPE { JSON_TYPE, MULTIPART_TYPE, MAX_TYPE };

  // Exactly one of the three callbacks is called.
  struct WebNetData {
    std::string apiCode;
    HttpRequest exchange;  // the headers are added at each attempt
    bool resend = true;    // after a failed attempt
    Callback<void(const Json& answer)> CompleteCallback;
    Callback<void(const std::string& error)> ErrorCallback;  // every attempt failed
    Action UnreadableCallback;                               // the answer was not JSON

    // A form, sent as a POST or, when empty, a GET; or the sections of an upload.
    DATA_TYPE Type() const {
      return exchange.method == HttpRequest::Method::PostMultipart ? DATA_TYPE::MULTIPART_TYPE : DATA_TYPE::JSON_TYPE;
    }
  };

  static void Request(WebNetData request) { Instance()->AddRequest(std::move(request)); }
  // The answer without the white space around it.
  static std::string ReceiveDataPostProcess(std::string_view text);
  // True while an exchange is in flight or waiting.
  bool Send() const { return !_requestList.empty(); }

 private:
  void AddRequest(WebNetData request);
  void WWWProcess();
  void OnExchangeEnded(const HttpResponse& response);
  bool RetryRequest(const HttpResponse& failure);
  static void Deliver(const WebNetData& request, const HttpResponse& response);

  std::deque<WebNetData> _requestList;  // the first is in flight
  int _retryCount = 0;
};

}  // namespace Trovi
