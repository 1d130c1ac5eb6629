#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/callback.h"

namespace platform {

struct HttpHeader {
  std::string name;
  std::string value;
};

// One section of a multipart body. It is a file when it has a file name.
struct HttpPart {
  std::string name;
  engine::Bytes data;
  std::string fileName;
  std::string contentType;
};

struct HttpRequest {
  enum class Method { Get, Head, PostForm, PostMultipart };

  std::string url;  // http or https; anything else fails
  Method method = Method::Get;
  std::vector<HttpHeader> headers;
  std::string form;             // PostForm: the body, as Form::Encode gives it
  std::vector<HttpPart> parts;  // PostMultipart
  double timeOut = 30;          // real seconds, for the whole exchange
  size_t maxBytes = 256 << 20;  // a longer answer fails
  // For a request that must not reach the server twice. Others are sent again when a kept connection proves dead.
  bool atMostOnce = false;
};

struct HttpResponse {
  bool Ok() const { return error.empty(); }
  std::string Text() const { return engine::ToText(body); }

  std::string error;  // why it failed, an HTTP status other than 2xx included; it never quotes the address
  int status = 0;
  engine::Bytes body;
  bool connected = false;  // when false, the server cannot have seen the request
  bool timedOut = false;
  bool refused = false;  // the request could not be made at all (an address it cannot use), so nothing was sent
};

// An exchange under way. Dropping the handle does not cancel it.
class HttpCall {
 public:
  struct State;
  HttpCall() = default;
  explicit HttpCall(std::shared_ptr<State> state) : _state(std::move(state)) {}

  // Its callback will not be called.
  void Cancel();
  int64_t BytesReceived() const;
  // 0 while unknown.
  int64_t BytesExpected() const;

 private:
  std::shared_ptr<State> _state;
};

// The HTTP client. Exchanges run side by side off the main thread, certificates are validated, and no cookies are kept.
//
//   Http::Client().Send({.url = url, .timeOut = 10}, {this, &Banner::Loaded});
class Http {
 public:
  using Done = engine::Callback<void(const HttpResponse&)>;

  // The provided client, or else the real one.
  static Http& Client();
  static std::shared_ptr<Http> MakeReal();

  virtual ~Http() = default;
  // `done` runs on the main thread in a later frame, whatever the outcome.
  virtual HttpCall Send(HttpRequest request, Done done) = 0;
};

}  // namespace platform
