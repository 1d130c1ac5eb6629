/*
 * Registers the profile component types in one call, popups and list rows together with the follow
 * manager, and then adds the profile gallery.
 */
#include "social/profile/registration.h"

#include "social/profile/follow_n_following_manager.h"
#include "social/profile/gallery.h"
#include "social/profile/ui_follow_n_following_cell.h"
#include "social/profile/ui_follow_n_following_popup.h"
#include "social/profile/ui_friend_popup.h"
#include "social/profile/ui_friend_search_popup.h"
#include "social/profile/ui_profile_image_popup.h"
#include "social/profile/ui_profile_info_cell.h"
#include "social/profile/ui_profile_popup.h"
#include "social/profile/ui_profile_video_cell.h"

namespace Trovi {

void RegisterProfiles() {
  // UIFriendSearchCell and UIFriendInfoPopUp are declared in ui_friend_popup.h, beside
  // UIFriendPopUp, so they have no include of their own.
  RegisterComponents<UIProfilePopUp, UIProfileInfoCell, UIProfileVideoCell, UIProfileImagePopUp,
                     UIFollowNFollowingPopUp, UIFollowNFollowingCell, FollowNFollowingManager, UIFriendPopUp,
                     UIFriendSearchCell, UIFriendSearchPopUp, UIFriendInfoPopUp>();
  AddProfileGallery();
}

}  // namespace Trovi
