/*
 * Registers the profile, picture, follow and friend screens as gallery entries, each a name with
 * an action that opens the screen. Some entries add canned or delayed answers for named commands,
 * to bring up the empty and waiting states.
 */
#include "social/profile/gallery.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "main/home/videos/video_thumb_url.h"
#include "social/profile/ui_follow_n_following_popup.h"
#include "social/profile/ui_friend_popup.h"
#include "social/profile/ui_friend_search_popup.h"
#include "social/profile/ui_profile_image_popup.h"
#include "social/profile/ui_profile_popup.h"

namespace Trovi {
namespace {

// The member whose profile and follow lists the entries open as UserType::Other, so it should not
// be the signed-in player's own number.
constexpr uint64_t kNeighbour = 9002;
// Read by the profile's video tab, a total_page of 0 also ends the paging: CheckEndCursor asks for
// nothing more once the total is 0.
constexpr char kNoVideos[] = R"({"result": "ok", "result_text": "", "is_page": 1, "total_count": 0, "total_page": 0,
  "videos": []})";
constexpr char kNoFollowers[] = R"({"result": "ok", "result_text": "", "followers": []})";

}  // namespace

void AddProfileGallery() {
  using Stage = GalleryEntry::Stage;
  using UserType = UIProfilePopUp::UserType;
  // PlayerNumber() is read when the entry opens, not at registration, so it gives the number of
  // the player signed in by then.
  const Action mine = [] { UIProfilePopUp::Open(UIProfilePopUp::PlayerNumber(), UserType::MySelf, true); };
  const Action other = [] { UIProfilePopUp::Open(kNeighbour, UserType::Other, true); };
  AddToGallery({"social/profile_mine", mine, Stage::SignedIn, 2});
  AddToGallery({"social/profile_other", other, Stage::SignedIn, 2});
  AddToGallery({"social/profile_liked",
                [] {
                  const auto profile = UIProfilePopUp::Open(UIProfilePopUp::PlayerNumber(), UserType::MySelf, true);
                  // The profile opens first and is then switched to the liked videos; without a
                  // profile there is nothing to switch.
                  if (profile) profile->ChangeToggle(UIProfilePopUp::VideoScrollerType::Like, true);
                },
                Stage::SignedIn, 2});
  AddToGallery({"social/profile_no_videos", other, Stage::SignedIn, 2, {{.command = "AI764", .reply = kNoVideos}}});
  // Holding both answers for 5 seconds keeps the profile waiting for its data, so that its loading
  // look can be seen.
  AddToGallery({"social/profile_loading",
                other,
                Stage::SignedIn,
                1,
                {{.command = "AI726", .holdSeconds = 5}, {.command = "AI764", .holdSeconds = 5}}});
  AddToGallery({"social/profile_picture", [] { UIProfileImagePopUp::Open(VideoThumbUrl("/pictures/avatar/dog.png")); },
                Stage::SignedIn, 2});
  // Shared by the filled and the empty entry, which so differ in nothing but the answer to AI716.
  const Action followers = [] { UIFollowNFollowingPopUp::Open(kNeighbour, UserType::Other, 0); };
  AddToGallery({"social/followers", followers, Stage::SignedIn, 2});
  AddToGallery(
      {"social/followers_empty", followers, Stage::SignedIn, 2, {{.command = "AI716", .reply = kNoFollowers}}});
  AddToGallery({"social/followings_mine",
                [] { UIFollowNFollowingPopUp::Open(UIProfilePopUp::PlayerNumber(), UserType::MySelf, 1); },
                Stage::SignedIn, 2});
  AddToGallery({"social/friends", [] { ShowPopup<UIFriendPopUp>(); }, Stage::SignedIn, 2});
  AddToGallery({"social/followings_search", [] { ShowPopup<UIFriendSearchPopUp>(); }, Stage::SignedIn, 2});
  AddToGallery({"social/friend_info", [] { ShowPopup<UIFriendInfoPopUp>(); }, Stage::SignedIn, 1});
}

}  // namespace Trovi
