/*
 * Drives libcurl's multi interface from a single thread. Send queues a Transfer under the mutex
 * and wakes the loop, which prepares it, moves it to the running list and ends it when libcurl
 * reports a result or its caller has cancelled. Each ended transfer hands its own outcome back
 * through Finish.
 */
#include <list>
#include <mutex>
#include <thread>

#include "engine/base/per_run.h"
#include "platform/http/transfer.h"

namespace platform {
namespace {

// Runs every exchange on one network thread.
class CurlHttp final : public Http {
 public:
  CurlHttp() : _multi(OpenMulti()), _thread([this] { Run(); }) {}

  ~CurlHttp() override {
    _stopping = true;
    // Cuts short a poll that could otherwise last a minute, so that join returns soon.
    curl_multi_wakeup(_multi);
    _thread.join();
    // Handles leave the multi handle before their transfers are destroyed, and the multi handle
    // goes last.
    for (const Transfer& transfer : _running) curl_multi_remove_handle(_multi, transfer.Handle());
    _running.clear();
    curl_multi_cleanup(_multi);
  }

  HttpCall Send(HttpRequest request, Done done) override {
    const std::lock_guard lock(_mutex);
    // The handle is taken under the lock, since the network thread may claim the transfer once it
    // is released.
    const HttpCall call = _waiting.emplace_back(std::move(request), std::move(done)).Call();
    curl_multi_wakeup(_multi);
    return call;
  }

 private:
  using Transfers = std::list<Transfer>;
  static constexpr int kCancelCheckMs = 50;
  static constexpr int kIdleMs = 60'000;

  static CURLM* OpenMulti() {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }

  void Run() {
    while (!_stopping) {
      StartWaiting();
      int active = 0;
      curl_multi_perform(_multi, &active);
      EndFinished();
      EndWhere(CURLE_ABORTED_BY_CALLBACK, [](const Transfer& transfer) { return transfer.IsCancelled(); });
      // Cancel sets a flag without waking the poll, so the wait is short while anything runs.
      curl_multi_poll(_multi, nullptr, 0, _running.empty() ? kIdleMs : kCancelCheckMs, nullptr);
    }
  }

  Transfers TakeWaiting() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_waiting, {});
  }

  void StartWaiting() {
    for (Transfers fresh = TakeWaiting(); !fresh.empty();) {
      Transfer& transfer = fresh.front();
      if (const CURLcode code = transfer.Prepare(); code != CURLE_OK) {
        transfer.Finish(code);
        fresh.pop_front();
      } else {
        curl_multi_add_handle(_multi, transfer.Handle());
        // Splicing moves the list node, not the Transfer, whose address libcurl already holds for
        // its callbacks.
        _running.splice(_running.end(), fresh, fresh.begin());
      }
    }
  }

  void EndFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
      // Copied out, because removing the handle in EndWhere invalidates the message.
      const CURL* handle = message->easy_handle;
      EndWhere(message->data.result, [handle](const Transfer& transfer) { return transfer.Handle() == handle; });
    }
  }

  template <class Test>
  void EndWhere(CURLcode code, Test test) {
    _running.remove_if([&](Transfer& transfer) {
      if (!test(transfer)) return false;
      curl_multi_remove_handle(_multi, transfer.Handle());
      transfer.Finish(code);
      return true;
    });
  }

  CURLM* const _multi;
  std::mutex _mutex;
  Transfers _waiting;  // guarded by _mutex
  Transfers _running;  // the network thread's own
  std::atomic<bool> _stopping = false;
  std::thread _thread;  // last, so that it starts with everything else in place
};

}  // namespace

std::shared_ptr<Http> Http::MakeReal() { return std::make_shared<CurlHttp>(); }

Http& Http::Client() {
  if (!engine::TryUse<Http>()) engine::Provide<Http>(MakeReal());
  return engine::Use<Http>();
}

}  // namespace platform
