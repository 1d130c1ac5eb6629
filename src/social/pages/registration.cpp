#include "social/pages/registration.h"

#include "engine/scene/gallery.h"
#include "net/data_module/data_module.h"
#include "social/pages/friend_search_popup.h"
#include "social/pages/my_page_blocks.h"
#include "social/pages/my_page_thumbnail_item.h"
#include "social/pages/my_page_thumbnail_list.h"
#include "social/pages/page_cursor.h"
#include "social/pages/quarno_list_container.h"
#include "social/pages/quarno_tab_group.h"
#include "social/pages/ui_more_menu_panel.h"
#include "social/pages/ui_my_page_popup.h"
#include "social/pages/ui_popup_video_list.h"

namespace Trovi {
namespace {

// The video list as a tap on the second of the member's own videos opens it, from the server's first page of them.
void OpenVideoList() {
  using TYPE = SpreadPageDataManager::VIDEO_POPUP_TYPE;
  Form form;
  form.Set("limit", std::to_string(UIPopupVideoList::i_videoListLimitCnt));
  DataModule::GetInstance()->LoadData_new(
      SpreadPageDataManager::GetDataAPI(TYPE::MYPAGE_MY), std::move(form),
      DataModule::LoadCallback::Unowned([](bool success, const Json& reply, const std::string&) {
        if (!success) return;
        const auto popup = UIPopupVideoList::GetInstance();
        popup->SetActive(true, TYPE::MYPAGE_MY);
        popup->DataProviderListData(ReadOlderVideoRows(reply, "gallery"), -1, VideoPageInfo::Read(reply));
      }));
}

}  // namespace

void RegisterOlderPages() {
  RegisterComponents<QuarnoListContainer, QuarnoListContainerInfo, QuarnoTabGroup, UIPopupVideoList, UIMyPagePopup,
                     UIMyPageThumbnailList, UIMyPageEventList, UIMyPageThumbnailListItem,
                     UIMyPageEventBannerThumbnailListItem, UIMyPageMiddleMenu, UIMyPagePopupTopIndicate,
                     UIFriendSearchPopup, UIFriendSearchPopupListItem, UIMoreMenuPanel>();
  using Stage = GalleryEntry::Stage;
  AddToGallery({"social/my_page", [] { OpenMyPage(); }, Stage::SignedIn, 3});
  AddToGallery({"social/friend_search", [] { OpenFriendSearch("이"); }, Stage::SignedIn, 3});
  AddToGallery({"social/more_menu", [] { UIMoreMenuPanel::GetInstance()->LaunchPanel(true); }, Stage::SignedIn, 1});
  AddToGallery({"social/friend_search_empty", [] { OpenFriendSearch(""); }, Stage::SignedIn, 2});
  AddToGallery({"social/video_list", Action::Unowned(&OpenVideoList), Stage::SignedIn, 8});
}

}  // namespace Trovi
