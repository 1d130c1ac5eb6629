#pragma once

#include <memory>

#include "feed/full_screen/video_list_params.h"

namespace Trovi {

// The feed opened while its opener's next page was still under way: that page reaches it too when it arrives. Should
// the page be refused, the feed is set back to ask for it itself rather than skip it.
template <class Source>
class WaitingFeed {
 public:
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
    if (const auto source = _source.lock()) source->DropPage();
    _source.reset();
  }

 private:
  std::weak_ptr<Source> _source;
};

}  // namespace Trovi
