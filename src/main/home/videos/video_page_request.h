#pragma once

#include <cstdint>
#include <string>

#include "engine/base/callback.h"
#include "platform/prelude.h"
#include "records/video_list.h"

namespace Trovi {

// The picture of a video of the paged lists: the content host's address with the video's own path.
std::string VideoThumbUrl(const std::string& thumbUrl);

// One asker's hold on the shared GetVideosList command. Several screens ask for pages of it at once (the home page's
// strip, its video tab, the player), and the transport answers them in turn; each reply goes to the hold that asked
// for it, and a hold that asks again, or is cancelled or destroyed, lets its earlier reply fall on the floor.
class VideoPageRequest final : public Tracked {
 public:
  using Reply = Callback<void(const API::GetVideosListResponse&)>;

  VideoPageRequest() = default;
  VideoPageRequest(const VideoPageRequest&) = delete;
  VideoPageRequest& operator=(const VideoPageRequest&) = delete;
  ~VideoPageRequest() { Cancel(); }

  void Ask(const std::string& dataType, int32_t page, int32_t limit, Reply reply);
  // From Ask until its reply, and after a refusal until the next Ask or Cancel, so that a list that the server
  // refused does not ask again by itself.
  bool Pending() const { return _ticket != 0; }
  void Cancel();

 private:
  friend class VideoPageRouter;

  uint64_t _ticket = 0;
};

}  // namespace Trovi
