#include "net/command/web_net.h"

#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "net/command/api_type.h"
#include "net/links.h"
#include "net/session.h"

namespace Trovi {
namespace {

void ReportUnreadable(const std::string& apiCode, const std::string& answer, std::string_view why) {
  const std::string report =
      Format("ApiCode = {0}, ResponseMsg = {1}, Exception:{2}", apiCode, Session::MaskCredentials(answer), why);
  // The only trace of an app log's own unreadable answer, which is not reported again.
  Log::Error(report);
  // Reporting the answer to a report would never end.
  if (apiCode == WireCode(static_cast<int>(API_TYPE::SaveAppLog))) return;
  if (auto* sender = TryUse<AppLogSender>()) sender->SendAppLog(report);
}

}  // namespace

void TroviWebNet::AddRequest(std::unique_ptr<WebNetDataBase> request) {
  _requestList.push_back(std::move(request));
  if (_requestList.size() == 1) WWWProcess();
}

void TroviWebNet::WWWProcess() {
  const WebNetDataBase& request = *_requestList.front();
  Log::Debug("Request API = " + request.apiCode);
  // The client checks each server's certificate chain and host name itself, and keeps no cookies between exchanges,
  // so there are none to clear before a form.
  Http::Client().Send(ExchangeOf(request), {this, &TroviWebNet::OnExchangeEnded});
}

HttpRequest TroviWebNet::ExchangeOf(const WebNetDataBase& request) {
  HttpRequest exchange{
      .url = request.Path, .timeOut = static_cast<double>(request.TimeOut), .atMostOnce = request.atMostOnce};
  if (request.Type() == DATA_TYPE::MULTIPART_TYPE) {
    exchange.method = HttpRequest::Method::PostMultipart;
    exchange.parts = static_cast<const WebNetMultiSectionData&>(request).PostData;
    exchange.headers = Session::CookieHeaders(Session::Id());
    return exchange;
  }
  const Form& form = static_cast<const WebNetData&>(request).PostData;
  exchange.method = form.IsEmpty() ? HttpRequest::Method::Get : HttpRequest::Method::PostForm;
  exchange.form = form.Encode();
  exchange.headers = Session::IdentityHeaders(Session::Id());
  return exchange;
}

void TroviWebNet::OnExchangeEnded(const HttpResponse& response) {
  if (response.Ok() || !_requestList.front()->ErrorCallback || !RetryRequest(response)) {
    // It keeps its place meanwhile, so what its handlers send waits, and goes out with the session they leave.
    // Guarded: a handler that throws would leave its request at the front and stall every later command.
    Guarded([&] { Deliver(*_requestList.front(), response); });
    _requestList.pop_front();
    _retryCount = 0;
  }
  if (!_requestList.empty()) WWWProcess();
}

std::string TroviWebNet::ReceiveDataPostProcess(std::string_view text) { return Trim(text); }

bool TroviWebNet::RetryRequest(const HttpResponse& failure) {
  Log::Debug(Format("!!!{0}", _retryCount));
  const WebNetDataBase& request = *_requestList.front();
  const bool mayHaveRun = request.atMostOnce && failure.connected;
  return request.resend && !mayHaveRun && _retryCount++ < MAX_RETRY;
}

void TroviWebNet::Deliver(const WebNetDataBase& request, const HttpResponse& response) {
  if (!response.Ok()) return request.ErrorCallback(response.error);
  std::string answer;
  try {
    answer = Json::Parse(ReceiveDataPostProcess(response.Text())).Dump();
  } catch (const JsonError& error) {
    ReportUnreadable(request.apiCode, response.Text(), error.what());
    return request.UnreadableCallback();
  }
  request.CompleteCallback(answer);
}

}  // namespace Trovi
