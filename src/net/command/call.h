#pragma once

#include <cstdint>
#include <utility>

#include "net/command/api_container.h"

namespace Trovi {

// One caller's own request of a shared command, for screens that can wait for the same command at once (two lists of
// one kind, a list and its detail). It holds its own record and handlers; its reply reaches only it, and a reply to a
// request that was asked again, cancelled or whose Call is gone falls on the floor.
//
//   Call<API::GetVideosList> _videos;                  // a member of the screen
//   _videos.RequestData().page = 2;
//   _videos.CompleteMsg = {this, &VideoTab::Fill};
//   _videos.Request();
//
// The command's own hooks (an OnReceive or OnAbort of its class) do not run for it, so a command whose good reply
// changes the player's state is asked through its shared object.
template <class T>
class Call final : public Tracked {
 public:
  using RequestType = typename T::RequestType;
  using ResponseType = typename T::ResponseType;

  Call() {
    _request.api_code = WireCode(static_cast<int>(T::kInfo.type));
    _request.return_type = "json";
  }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

  // Kept between requests, like the shared object's.
  RequestType& RequestData() { return _request; }

  Callback<void(const ResponseType&)> CompleteMsg;
  // A refusal, after its notice.
  Callback<void(const std::string& result, const std::string& message)> ErrorMsg;

  // Sends the record as it stands now, and drops the reply of any earlier request of this Call. `failed` runs if this
  // request ends in anything but a good reply.
  void Request(Action failed = nullptr) {
    const uint64_t ticket = ++_lastTicket;
    _ticket = ticket;
    GetApi<T>().RequestFor(
        &_request, {.received = {this, [this, ticket](const Json& answer) { Receive(ticket, answer); }},
                    .refused = {this, [this, ticket](const std::string& result,
                                                     const std::string& message) { Refuse(ticket, result, message); }},
                    .failed = {this, [this, ticket, failed] { Fail(ticket, failed); }}});
  }
  // The reply of the request out now, if any, falls on the floor.
  void Cancel() { _ticket = 0; }
  // From Request until its outcome; false again after Cancel.
  bool IsInFlight() const { return _ticket != 0; }

 private:
  // A reply of the wrong shape throws before it is delivered, and a handler may throw too; either way the request
  // then ends as failed.
  void Receive(uint64_t ticket, const Json& answer) {
    if (ticket != _ticket) return;
    ResponseType reply;
    GetApi<T>().ReadReply(answer, &reply);
    _ticket = 0;
    _delivered = ticket;
    CompleteMsg(reply);
  }

  void Refuse(uint64_t ticket, const std::string& result, const std::string& message) {
    if (ticket == _ticket) ErrorMsg(result, message);
  }

  void Fail(uint64_t ticket, const Action& failed) {
    if (ticket != _ticket && ticket != _delivered) return;
    if (ticket == _ticket) _ticket = 0;
    failed();
  }

  RequestType _request;
  uint64_t _ticket = 0;     // of the request whose reply is wanted; 0 when none is
  uint64_t _delivered = 0;  // of the last reply handed to CompleteMsg
  uint64_t _lastTicket = 0;
};

}  // namespace Trovi
