#include "social/hashtag/registration.h"

#include "engine/scene/gallery.h"
#include "social/hashtag/popularity_hash_tag_manager.h"
#include "social/hashtag/search_manager.h"
#include "social/hashtag/ui_hash_tag_popup.h"
#include "social/hashtag/ui_three_video_list_cell.h"

namespace Trovi {
namespace {

constexpr uint64_t kMonsterTag = 3;  // the sandbox's most used tag
constexpr char kNoVideos[] = R"({"result": "ok", "result_text": "", "is_page": 1, "total_count": 0, "total_page": 0,
  "videos": []})";

}  // namespace

void RegisterHashtags() {
  RegisterComponents<SearchManager, PopularityHashTagManager, UIHashTagPopUp, UIThreeVideoListCell>();
  using Stage = GalleryEntry::Stage;
  const Action grid = [] { UIHashTagPopUp::Open(kMonsterTag, "#몬스터"); };
  AddToGallery({"social/hashtag_grid", grid, Stage::SignedIn, 2, {}});
  AddToGallery({"social/hashtag_grid_empty", grid, Stage::SignedIn, 1, {{.command = "AI765", .reply = kNoVideos}}});
  AddToGallery({"social/hashtag_grid_loading", grid, Stage::SignedIn, 1, {{.command = "AI765", .holdSeconds = 5}}});
}

}  // namespace Trovi
