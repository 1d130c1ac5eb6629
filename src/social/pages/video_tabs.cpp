/*
 * Looks up a member page's container and four thumbnail lists by object name, then switches
 * between the lists so that one shows at a time. Find has to run first, since List and Show work
 * on what it stored.
 */
#include "social/pages/video_tabs.h"

#include "social/pages/my_page_thumbnail_list.h"
#include "social/pages/quarno_list_container.h"

namespace Trovi {

void VideoTabs::Find(engine::SceneObject& page) {
  quarnoListContainer = page.Find<QuarnoListContainer>("quarnoListContainer");
  list_my = page.Find<UIMyPageThumbnailList>("list_my");
  list_favorite = page.Find<UIMyPageThumbnailList>("list_favorite");
  list_videoMsg = page.Find<UIMyPageThumbnailList>("list_videoMsg");
  list_event = page.Find<UIMyPageThumbnailList>("list_event");
  const auto listBlock = page.Find<QuarnoListContainerInfo>("ListBlock");
  for (const auto& list : All()) {
    list->quarnoListContainer = quarnoListContainer;
    list->quarnoListContainerInfo = listBlock;
  }
}

Ref<UIMyPageThumbnailList> VideoTabs::List(TYPE type) const {
  switch (type) {
    case TYPE::MY:
      return list_my;
    case TYPE::FAVORITE:
      return list_favorite;
    case TYPE::VIDEO_MSG:
      return list_videoMsg;
    case TYPE::EVENT:
      return list_event;
    default:
      return nullptr;
  }
}

bool VideoTabs::Show(TYPE type, const std::function<void(UIMyPageThumbnailList&)>& prepare) {
  const Ref<UIMyPageThumbnailList> chosen = List(type);
  // INIT leaves here before anything is hidden, so the tab on show stays.
  if (!chosen) return false;
  for (const auto& list : All()) {
    if (list != chosen) list->SetActive(false);
  }
  // Runs with the other lists already hidden and before this call activates the chosen one, so
  // what it sets is in place when a hidden list comes on.
  if (prepare) prepare(*chosen);
  chosen->SetActive(true);
  if (quarnoListContainer) quarnoListContainer->AssignListContainer(chosen);
  return true;
}

}  // namespace Trovi
