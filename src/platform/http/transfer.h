#pragma once

#include <atomic>

#include <curl/curl.h>

#include "engine/scene/background.h"
#include "platform/http.h"

namespace platform {

struct HttpCall::State {
  std::atomic<bool> cancelled = false;
  std::atomic<int64_t> received = 0;
  std::atomic<int64_t> expected = 0;
};

// One exchange as libcurl runs it. Made on the main thread; from Prepare on it belongs to the network thread.
class Transfer {
 public:
  Transfer(HttpRequest request, Http::Done done);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  HttpCall Call() const { return HttpCall(_state); }
  bool IsCancelled() const { return _state->cancelled; }
  CURL* Handle() const { return _easy; }

  CURLcode Prepare();
  // Hands the outcome, and the callback with whatever it captured, back to the main thread.
  void Finish(CURLcode code);

 private:
  CURLcode SetAddress();
  CURLcode SetHeaders();
  void SetBody();
  void AddPart(const HttpPart& part);
  static size_t OnData(char* data, size_t size, size_t count, void* self);
  static int OnConnected(void* self, char*, char*, int, int);

  HttpRequest _request;
  HttpResponse _response;
  Http::Done _done;
  engine::PendingWork _pending = engine::PendingWork::Awaited();
  std::shared_ptr<HttpCall::State> _state = std::make_shared<HttpCall::State>();
  CURL* _easy = nullptr;
  curl_slist* _headers = nullptr;
  curl_mime* _mime = nullptr;
};

}  // namespace platform
