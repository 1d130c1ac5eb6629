/*
 * Lists the invitation and history screens in two places: their component classes with
 * RegisterComponents, and one gallery entry for each way of opening a screen. The gallery's entry
 * for the older invitation page goes through the same OpenInvitationPage that is offered outside
 * this namespace block, while the search and the question before an invitation are filled with
 * sample contacts first. RegisterInvitations only stores the actions; a screen is built when its
 * action runs.
 */
#include "social/invite/registration.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "platform/address_book.h"
#include "social/invite/doors.h"
#include "social/invite/friend_page/ui_friend_info_popup.h"
#include "social/invite/histories/history_loaders.h"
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

// The hidden action is tied to the page's OnHidePopup, so it runs only if a page was opened: when
// Open gives none, the action is dropped and not called.
void OpenFriendPage(const std::string& mbNo, Action hidden) {
  const auto page = UIFriendInfoPopup::Open(mbNo);
  if (page && hidden) page->OnHidePopup.Add(std::move(hidden));
}

namespace {

// The name search over four contacts, one at each step of an invitation, as the invitation page hands them over.
void OpenInvitationSearch() {
  const auto search = Quarno::UIInviteSearchPopup::GetInstance();
  if (!search) return;
  using Status = InviteFriendDataCommand::STATUS_INVITATION;
  const std::pair<platform::AddressBook::Entry, Status> contacts[] = {
      {{.id = 1, .lastName = "김", .firstName = "하늘", .phoneNumbers = {"010-2345-6789"}}, Status::REGISTED},
      {{.id = 2, .lastName = "박", .firstName = "서연", .phoneNumbers = {"010-3456-7890"}}, Status::EARN_REWARD},
      {{.id = 3, .lastName = "이", .firstName = "도윤", .phoneNumbers = {"010-4567-8901"}}, Status::INVITE},
      {{.id = 4, .lastName = "최", .firstName = "민준", .phoneNumbers = {"010-5678-9012"}}, Status::INIT},
  };
  // Emptied first, so that rows left from an earlier opening are not listed beside these four.
  search->a_listData.clear();
  for (const auto& [contact, status] : contacts) {
    // Each row is a shared object of its own, so the search can keep it after this function's
    // array is gone.
    const auto row = std::make_shared<InviteFriendDataCommand::NativeContactInfo>(contact);
    row->status_invitation = status;
    search->a_listData.push_back(row);
  }
  // The rows have to be in place by now: a search popup shown before lists them without any delay.
  search->LaunchPanel(true);
}

}  // namespace

void RegisterInvitations() {
  // The two older contact rows are named by their final types; their common base InviteContactItem
  // is not in the list.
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
                  // The name and number go in before the launch, so the question never fades in
                  // without its name.
                  confirm->DataProvider("김하늘", "010-2345-6789");
                  confirm->LaunchPanel(true);
                }});
  AddToGallery({"social/older_invite_search", OpenInvitationSearch, Stage::SignedIn, 2});
  AddToGallery({"social/friend_page", [] { OpenFriendPage("9001"); }, Stage::SignedIn, 2});
  // Nothing of the app opens the two histories yet: they play here against the server.
  AddToGallery({"social/leaflet_history", [] { LeafletHistoryLoader::OpenWholeHistory(); }, Stage::SignedIn, 2});
  AddToGallery({"social/push_history", [] { NotificationHistoryLoader::OpenWholeHistory(); }, Stage::SignedIn, 2});
  // Shares its action with social/invite_friends; what differs is the five-second hold on one
  // command, which keeps the loading look in view.
  AddToGallery(
      {"social/invite_friends_loading", inviteFriends, Stage::SignedIn, 1, {{.command = "AI757", .holdSeconds = 5}}});
}

}  // namespace Trovi
