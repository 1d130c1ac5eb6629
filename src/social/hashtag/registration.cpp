/*
 * Registers the hashtag component types and lists their screens in the gallery. RegisterHashtags
 * first names the types of the popups and of the older pages, then adds gallery entries that open
 * those screens in different states, such as filled, empty, loading, a challenge tag or an
 * ordinary one. An entry pairs a name with the action that opens the screen, the stage it belongs
 * to and, for some, a prepared reply to a command.
 */
#include "social/hashtag/registration.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "social/hashtag/older/ui_hashtag_page.h"
#include "social/hashtag/older/ui_hashtag_search_popup.h"
#include "social/hashtag/older/ui_hashtag_thumbnail_page.h"
#include "social/hashtag/popularity_hash_tag_manager.h"
#include "social/hashtag/search_manager.h"
#include "social/hashtag/ui_hash_tag_popup.h"
#include "social/hashtag/ui_hash_tag_search_cell.h"
#include "social/hashtag/ui_hash_tag_search_popup.h"
#include "social/hashtag/ui_hash_tag_search_sub_popup.h"
#include "social/hashtag/ui_three_video_list_cell.h"

namespace Trovi {
namespace {

constexpr int kMonsterTag = 3;  // the sandbox's most used tag, a challenge
constexpr int kCafeTag = 2;     // an ordinary tag
// Reads as a success with nothing in it, not as a failure. The line break falls between two JSON
// members, where whitespace has no meaning.
constexpr char kNoVideos[] = R"({"result": "ok", "result_text": "", "is_page": 1, "total_count": 0, "total_page": 0,
  "videos": []})";

}  // namespace

void RegisterHashtags() {
  RegisterComponents<SearchManager, PopularityHashTagManager, UIHashTagPopUp, UIThreeVideoListCell,
                     UIHashTagSearchPopUp, UIHashTagSearchCell, UIHashTagCell, UIHashTagSearchSubPopUp,
                     UIHashTagSearchSubCell>();
  RegisterComponents<UIHashtagPage, UIHashtagPageList, UIHashtagPageListItem, UIHashtagPageSubList,
                     UIHashtagPageSubListItem, UIHashtagBannerList, UIHashtagBannerListItem>();
  RegisterComponents<UIHashtagThumbnailPage, UIHashtagThumbnailPageList, UIHashtagThumbnailPageListItem,
                     UIHashtagThumbnailDetailInfo, UIHashtagSearchPopup, UIHashtagSearchPopupList,
                     UIHashtagSearchPopupListItem>();
  using Stage = GalleryEntry::Stage;
  // Three entries share this action and differ only in how AI765 is answered: as usual, with an
  // empty list, or held for 5 seconds. A change here alters all three.
  const Action grid = [] { UIHashTagPopUp::Open(kMonsterTag, "#몬스터"); };
  AddToGallery({"social/hashtag_grid", grid, Stage::SignedIn, 2, {}});
  AddToGallery({"social/hashtag_grid_empty", grid, Stage::SignedIn, 1, {{.command = "AI765", .reply = kNoVideos}}});
  const Action home = [] { ShowPopup<UIHashTagSearchPopUp>(); };
  AddToGallery({"social/hashtag_home", home, Stage::Home, 3, {}});
  const Action found = [] { UIHashTagSearchSubPopUp::Open("몬"); };
  AddToGallery({"social/hashtag_search", found, Stage::Home, 2, {}});
  AddToGallery({"social/hashtag_search_none", [] { UIHashTagSearchSubPopUp::Open("없는태그"); }, Stage::Home, 2, {}});
  AddToGallery({"social/hashtag_page", [] { UIHashtagPage::GetInstance()->LaunchPanel(true); }, Stage::Home, 3, {}});
  // A challenge tag makes the detail page show its header, and the grid moves down by the header's
  // height. The entry after this one uses an ordinary tag, which leaves the grid right below the
  // title.
  AddToGallery({"social/hashtag_detail_challenge",
                [] { UIHashtagPage::GetInstance()->LaunchDetailHashtagPage(kMonsterTag); },
                Stage::Home,
                3,
                {}});
  AddToGallery({"social/hashtag_detail",
                [] { UIHashtagPage::GetInstance()->LaunchDetailHashtagPage(kCafeTag); },
                Stage::Home,
                3,
                {}});
  AddToGallery({"social/hashtag_search_older",
                [] {
                  const auto search = UIHashtagSearchPopup::GetInstance();
                  search->LaunchPanel(true);
                  // This call also starts the search, so no separate Search() follows.
                  search->SetSearchInputData("야");
                },
                Stage::Home,
                2,
                {}});
  AddToGallery({"social/hashtag_grid_loading", grid, Stage::SignedIn, 1, {{.command = "AI765", .holdSeconds = 5}}});
}

}  // namespace Trovi
