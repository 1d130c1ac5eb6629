#include "social/invite/registration.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "social/invite/doors.h"
#include "social/invite/ui_invite_friend_cell.h"
#include "social/invite/ui_invite_friend_popup.h"

namespace Trovi {

void OpenInvitationPage() { ShowPopup<UIInviteFriendPopUp>(); }

void RegisterInvitations() {
  RegisterComponents<UIInviteFriendPopUp, UIInviteFriendCell>();
  using Stage = GalleryEntry::Stage;
  const Action inviteFriends = [] { ShowPopup<UIInviteFriendPopUp>(); };
  AddToGallery({"social/invite_friends", inviteFriends, Stage::SignedIn, 2});
  AddToGallery({"social/invite_friends_loading", inviteFriends, Stage::SignedIn, 1, {{.command = "AI757", .holdSeconds = 5}}});
}

}  // namespace Trovi
