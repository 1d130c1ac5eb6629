#pragma once

#include <memory>

#include "feed/full_screen/video_list_params.h"

namespace Trovi {

// The feed opened while its opener's next page was still under way: that page reaches it too when it arrives, and a
// refusal of it ends the feed's paging as it ends the opener's.
template <class Source>
class WaitingFeed {
 public:
  WaitingFeed() = default;
  WaitingFeed(const WaitingFeed&) = delete;
  WaitingFeed& operator=(const WaitingFeed&) = delete;
  // The opener's page can no longer come once its opener is gone: a feed still waiting for it would never page on, so
  // it is set back to ask for the page itself.
  ~WaitingFeed() {
    if (const auto source = _source.lock()) source->DropPage();
  }

  void Wait(const std::shared_ptr<Source>& source) {
    _source = source;
    source->ExpectPage();
  }
  template <class Reply>
  void Hand(const Reply& reply) {
    if (const auto source = _source.lock()) source->TakePage(reply);
    _source.reset();
  }
  void Refused() {
    if (const auto source = _source.lock()) source->RefusePage();
    _source.reset();
  }

 private:
  std::weak_ptr<Source> _source;
};

}  // namespace Trovi
