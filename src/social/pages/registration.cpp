#include "social/pages/registration.h"

#include "engine/scene/background.h"
#include "engine/scene/gallery.h"
#include "social/pages/friend_search_popup.h"
#include "social/pages/my_page_blocks.h"
#include "social/pages/my_page_thumbnail_item.h"
#include "social/pages/my_page_thumbnail_list.h"
#include "social/pages/quarno_list_container.h"
#include "social/pages/quarno_tab_group.h"
#include "social/pages/ui_more_menu_panel.h"
#include "social/pages/ui_my_page_popup.h"
#include "social/pages/ui_popup_video_list.h"

namespace Trovi {
namespace {

// The video list as a tap on the second of the member's own thumbnails opens it, once my page has them.
Routine TapSecondThumbnail(Ref<UIMyPageThumbnailList> grid) {
  // Open work until the tap: my page outlives the entry, and a tap still waiting when the entry was done with would
  // land in whichever screen opens next.
  const PendingWork tapping = PendingWork::Lasting();
  co_await Until([&grid] { return !grid || grid->RowCount() > 1; });
  if (grid) grid->ExecOnClickItem(1);
}

void OpenVideoList() {
  const Ref<UIMyPagePopup> page = OpenMyPage();
  if (page) page->StartRoutine(TapSecondThumbnail(page->List(page->CurrentTab())));
}

}  // namespace

void RegisterOlderPages() {
  RegisterComponents<QuarnoListContainer, QuarnoListContainerInfo, QuarnoTabGroup, UIPopupVideoList, UIMyPagePopup,
                     UIMyPageThumbnailList, UIMyPageEventList, UIMyPageThumbnailListItem,
                     UIMyPageEventBannerThumbnailListItem, UIMyPageMiddleMenu, UIMyPagePopupTopIndicate,
                     UIFriendSearchPopup, UIFriendSearchPopupListItem, UIMoreMenuPanel>();
  using Stage = GalleryEntry::Stage;
  AddToGallery({"social/my_page", [] { OpenMyPage(); }, Stage::SignedIn, 3});
  AddToGallery({"social/my_page_friend_search", [] { OpenFriendSearch("이"); }, Stage::SignedIn, 3});
  AddToGallery({"social/more_menu", [] { UIMoreMenuPanel::GetInstance()->LaunchPanel(true); }, Stage::SignedIn, 1});
  AddToGallery({"social/my_page_friend_search_empty", [] { OpenFriendSearch(""); }, Stage::SignedIn, 2});
  AddToGallery({"social/video_list", Action::Unowned(&OpenVideoList), Stage::SignedIn, 8});
}

}  // namespace Trovi
