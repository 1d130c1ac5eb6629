#include "social/invite/registration.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "social/invite/doors.h"
#include "social/invite/friend_page/ui_friend_info_popup.h"
#include "social/invite/histories/my_page_histories.h"
#include "social/invite/older/invite_contact_item.h"
#include "social/invite/older/ui_invite_friend_popup.h"
#include "social/invite/older/ui_invite_message_popup.h"
#include "social/invite/older/ui_invite_search_popup.h"
#include "social/invite/ui_friend_invite_test_popup.h"
#include "social/invite/ui_invite_friend_cell.h"
#include "social/invite/ui_invite_friend_popup.h"

namespace Trovi {

void OpenInvitationPage() {
  if (const auto page = Quarno::UIInviteFriendPopup::GetInstance()) page->LaunchPanel(true);
}

void OpenFriendPage(const std::string& mbNo, Action hidden) {
  const auto page = UIFriendInfoPopup::Open(mbNo);
  if (page && hidden) page->OnHidePopup.Add(std::move(hidden));
}

void RegisterInvitations() {
  RegisterComponents<UIInviteFriendPopUp, UIInviteFriendCell, Quarno::UIInviteFriendPopup, Quarno::UIInviteSearchPopup,
                     Quarno::UIInviteMessasgePopup, Quarno::UIInviteFriendPopupListItem,
                     Quarno::UIInviteSearchPopupListItem, UIMyPage_leafletHistory, UIMyPage_pushHistory,
                     UIMyPage_leafletHistoryListItem, UIMyPage_historyPushListItem, UIFriendInfoPopup, UIFriendProfile,
                     UIFriendInfoPageMiddleMenu, UIFriendInviteTestPopUp, UIFriendInviteTestCell>();
  using Stage = GalleryEntry::Stage;
  const Action inviteFriends = [] { ShowPopup<UIInviteFriendPopUp>(); };
  AddToGallery({"social/invite_friends", inviteFriends, Stage::SignedIn, 2});
  AddToGallery({"social/contact_list", [] { ShowPopup<UIFriendInviteTestPopUp>(); }, Stage::SignedIn, 2});
  AddToGallery({"social/older_invite_friends", OpenInvitationPage, Stage::SignedIn, 2});
  AddToGallery({"social/older_invite_message", [] {
                  const auto confirm = Quarno::UIInviteMessasgePopup::GetInstance();
                  confirm->DataProvider("김하늘", "010-2345-6789");
                  confirm->LaunchPanel(true);
                }});
  AddToGallery({"social/friend_page", [] { OpenFriendPage("9001"); }, Stage::SignedIn, 2});
  // Nothing of the app opens the two histories yet: they play here against the server.
  AddToGallery({"social/leaflet_history", [] { UIMyPage_leafletHistory::GetInstance()->OpenWholeHistory(); },
                Stage::SignedIn, 2});
  AddToGallery(
      {"social/push_history", [] { UIMyPage_pushHistory::GetInstance()->OpenWholeHistory(); }, Stage::SignedIn, 2});
  AddToGallery(
      {"social/invite_friends_loading", inviteFriends, Stage::SignedIn, 1, {{.command = "AI757", .holdSeconds = 5}}});
}

}  // namespace Trovi
