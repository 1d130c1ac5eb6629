#include "feed/spread/comments_door.h"

#include "feed/comments/ui_comment_popup.h"
#include "feed/spread/video_list_interfaces.h"

namespace Trovi {

// The row is told to pause when a commenter's page covers it, while it is still there.
void OpenComments(int videoIdx, IUIMyPageVideoListItem& item) {
  Callback<void(bool)> pause;
  if (auto* owner = dynamic_cast<Tracked*>(&item)) pause = {owner, [&item](bool paused) { item.PauseVideo(paused); }};
  UICommentPopUp::Open(static_cast<uint64_t>(videoIdx), std::move(pause));
}

}  // namespace Trovi
