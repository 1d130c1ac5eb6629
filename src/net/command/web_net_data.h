#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "platform/http.h"
#include "records/form.h"

// The requests that TroviWebNet queues, by the names it gives them.
namespace Trovi {

enum class WebNetDataType { JSON_TYPE, MULTIPART_TYPE, MAX_TYPE };

// One request. Exactly one of the three callbacks is called. The headers are added at each attempt.
struct WebNetDataBase {
  virtual ~WebNetDataBase() = default;
  virtual WebNetDataType Type() const { return WebNetDataType::MAX_TYPE; }

  std::string apiCode;
  std::string Path;
  Callback<void(const std::string& answer)> CompleteCallback;  // the answer written out again as compact JSON
  Callback<void(const std::string& error)> ErrorCallback;      // every attempt failed
  int TimeOut = 10;                                            // seconds
  // It must not reach the server twice: after a failed attempt it goes again only if no connection was made.
  bool atMostOnce = false;
  // An order goes only once, since the server could not tell a second one from a new one.
  bool resend = true;
  // An answer that is not JSON ends the request here, so that the queue moves on.
  Action UnreadableCallback;
};

// A form, sent as a POST or, when empty, as a GET.
struct WebNetData final : WebNetDataBase {
  WebNetDataType Type() const override { return WebNetDataType::JSON_TYPE; }
  Form PostData;
};

// The sections of an upload.
struct WebNetMultiSectionData final : WebNetDataBase {
  WebNetDataType Type() const override { return WebNetDataType::MULTIPART_TYPE; }
  std::vector<HttpPart> PostData;
};

}  // namespace Trovi
