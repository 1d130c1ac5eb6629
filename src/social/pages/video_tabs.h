#pragma once

#include <array>
#include <functional>

#include "social/pages/older_page.h"

namespace Trovi {

class QuarnoListContainer;
class UIMyPageThumbnailList;

// The four thumbnail tabs of a member's page, my page's and another member's alike: the member's own videos, liked
// videos, video messages and event banners, one list each, of which one shows at a time in the page's container.
class VideoTabs {
 public:
  enum class TYPE { INIT = 0, MY = 1, FAVORITE = 2, VIDEO_MSG = 3, EVENT = 4 };

  // Finds the container and the lists below the page, and puts each list in the container's list block.
  void Find(engine::SceneObject& page);
  // Null for a type with no list.
  Ref<UIMyPageThumbnailList> List(TYPE type) const;
  std::array<Ref<UIMyPageThumbnailList>, 4> All() const { return {list_my, list_favorite, list_videoMsg, list_event}; }
  // Shows that tab's list alone, in the container, once `prepare` has had it; false for a type with none.
  bool Show(TYPE type, const std::function<void(UIMyPageThumbnailList&)>& prepare = {});
  const Ref<QuarnoListContainer>& Container() const { return quarnoListContainer; }

  Ref<UIMyPageThumbnailList> list_my;
  Ref<UIMyPageThumbnailList> list_favorite;
  Ref<UIMyPageThumbnailList> list_videoMsg;
  Ref<UIMyPageThumbnailList> list_event;

 private:
  Ref<QuarnoListContainer> quarnoListContainer;
};

}  // namespace Trovi
