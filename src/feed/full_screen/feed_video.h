#pragma once

#include <memory>

#include "records/video.h"

namespace Trovi {

// One video of the full-screen feed, shared by the feed's list and the cell that shows it, so that what a cell changes
// (a like, a switch) is what the list shows when the video comes back into view.
struct FeedVideo {
  API::VideoListData::MyVideoData data;  // secret_flag is empty for another member's video
  bool mine = false;                     // a row of the member's own list
};
using FeedVideoPtr = std::shared_ptr<FeedVideo>;

}  // namespace Trovi
