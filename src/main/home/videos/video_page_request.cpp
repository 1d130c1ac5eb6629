/*
 * Lets several holds share one API command, handing each reply to the hold that asked. Ask cancels
 * the hold's earlier request, fills the shared request data and queues a ticket; Deliver matches a
 * reply to the oldest ticket, so the queue must mirror the requests still to be answered.
 */
#include "main/home/videos/video_page_request.h"

#include <algorithm>
#include <deque>

#include "api/video_list.h"
#include "core/config/global_config.h"
#include "net/command/web_net_manager.h"

namespace Trovi {

std::string VideoThumbUrl(const std::string& thumbUrl) {
  const std::string& host = GlobalConfig::GetInstance()->VideoURL;
  // The host's last character is dropped to avoid a doubled slash: "host/" and "/a.jpg" give
  // "host/a.jpg".
  return (host.empty() ? host : host.substr(0, host.size() - 1)) + thumbUrl;
}

// The requests of every hold, in the order sent, which is the order in which their outcomes come.
class VideoPageRouter final : public Tracked {
 public:
  void Send(VideoPageRequest& hold, VideoPageRequest::Reply reply) {
    const uint64_t ticket = ++_lastTicket;
    hold._ticket = ticket;
    _waiting.push_back({ticket, std::move(reply), &hold});
    auto& api = GetApi<API::GetVideosList>();
    // Removed before being added, as a second registration would take two entries off the queue
    // for one reply.
    api.CompleteMsg.Remove({this, &VideoPageRouter::Deliver});
    api.CompleteMsg.Add({this, &VideoPageRouter::Deliver});
    api.Request({this, [this, ticket] { Refused(ticket); }});
  }

  void Forget(uint64_t ticket) {
    for (Waiting& waiting : _waiting) {
      // The entry keeps its place, because its reply still comes and would otherwise go to the
      // next hold.
      if (waiting.ticket == ticket) waiting.reply = nullptr;
    }
  }

 private:
  struct Waiting {
    uint64_t ticket;
    VideoPageRequest::Reply reply;  // null once nobody wants it
    Ref<VideoPageRequest> hold;
  };

  void Deliver(const API::GetVideosListResponse& response) {
    if (_waiting.empty()) return;
    Waiting first = std::move(_waiting.front());
    _waiting.pop_front();
    if (!_waiting.empty()) GetApi<API::GetVideosList>().CompleteMsg.Add({this, &VideoPageRouter::Deliver});
    if (!first.reply || !first.hold || first.hold->_ticket != first.ticket) return;
    // Cleared before the reply runs, so that a reply which asks again keeps its new ticket.
    first.hold->_ticket = 0;
    first.reply(response);
  }

  // The hold stays pending: see VideoPageRequest::Pending.
  void Refused(uint64_t ticket) {
    std::erase_if(_waiting, [ticket](const Waiting& waiting) { return waiting.ticket == ticket; });
  }

  std::deque<Waiting> _waiting;
  uint64_t _lastTicket = 0;
};

namespace {

VideoPageRouter& Router() { return PerRun<VideoPageRouter>(); }

}  // namespace

void VideoPageRequest::Ask(const std::string& dataType, int32_t page, int32_t limit, Reply reply) {
  Cancel();
  auto& request = GetApi<API::GetVideosList>().RequestData();
  request.data_type = dataType;
  request.page = page;
  request.limit = limit;
  Router().Send(*this, std::move(reply));
}

void VideoPageRequest::Cancel() {
  if (_ticket != 0) Router().Forget(std::exchange(_ticket, 0));
}

}  // namespace Trovi
