/*
 * Registers the spread page's components and five gallery entries that open the same page under
 * different conditions. Each entry runs OpenSpreadPage; what differs is how the command AI732 is
 * answered: as usual, late, or with a canned reply. The components are registered first, through a
 * function that other features can also call alone.
 */
#include "feed/spread/registration.h"

#include "engine/scene/gallery.h"
#include "feed/spread/bottom_camera_btn.h"
#include "feed/spread/ui_spread_page.h"
#include "feed/spread/ui_spread_page_recommend_heart.h"
#include "feed/spread/ui_spread_page_topmenu.h"
#include "feed/spread/ui_spread_video_list.h"
#include "feed/spread/ui_spread_video_list_item.h"
#include "feed/spread/ui_spread_video_list_item_right_menus.h"
#include "feed/widget/ui_video_player.h"

namespace Trovi {
namespace {

// A video whose clip the server does not have.
constexpr const char* kMissingClip = R"({"result": "ok", "result_text": "", "recently_videos": [{"idx": 1,
  "video_url": "videos/gone.mp4", "thumb_url": "", "mb_no": 9001, "like_cnt": 12, "share_cnt": 3, "comment_cnt": 4,
  "comment_flag": "true", "secret_flag": "false", "is_like": "false", "memo": "사라진 영상 #테스트",
  "user": {"mb_nick": "한강러너", "is_following": "false"}}]})";

// A video that takes part in a hashtag challenge.
constexpr const char* kChallengeVideo = R"({"result": "ok", "result_text": "",
  "host_url": {"amazon": "SERVER/contents/live/", "cdn": "SERVER/contents/live/"},
  "recently_videos": [{"idx": 46, "video_url": "videos/clip02.mp4", "thumb_url": "", "mb_no": 9002, "like_cnt": 173,
  "share_cnt": 10, "comment_cnt": 7, "comment_flag": "true", "secret_flag": "false", "is_like": "false", "tag": "1",
  "memo": "퇴근길에 만난 남산 노을 #노을",
  "user": {"mb_nick": "한강러너", "profile_img_url": "SERVER/pictures/avatar/dog.png", "is_following": "true"},
  "sound": {"singer_name": "피뽀 밴드", "title": "아침 산책", "album_image_url": "SERVER/pictures/album/album1.png"}}]})";

}  // namespace

// The reference returned is to the page component on the Spread_Page child, not to the root of the
// instantiated prefab.
Ref<UISpreadPage> OpenSpreadPage() {
  const Ref<UISpreadPage> page =
      SceneObject::Instantiate("gallery/feed/SpreadPage")->Child<UISpreadPage>("Spread_Page");
  page->Enter();
  return page;
}

// RegisterSpread and features that want only the video widget both come through here, so a
// component added to this list reaches both.
void RegisterSpreadComponents() {
  RegisterComponents<UIVideoPlayer, UISpreadVideoList, UISpreadVideoListItem, UISpreadVideoListItemRightMenus,
                     UISpreadPage, UISpreadPageTopmenu, UISpreadTabRepress, UISpreadPageRecommendHeart,
                     BottomCameraBtn>();
}

void RegisterSpread() {
  RegisterSpreadComponents();
  using Stage = GalleryEntry::Stage;
  const Action open = [] { OpenSpreadPage(); };
  AddToGallery({"feed/spread", open, Stage::SignedIn, 4});
  // Holding the reply back for five seconds keeps the page waiting long enough to be seen in that
  // state.
  AddToGallery({"feed/spread_loading", open, Stage::SignedIn, 1, {{.command = "AI732", .holdSeconds = 5}}});
  AddToGallery({"feed/spread_empty",
                OpenSpreadPage,
                Stage::SignedIn,
                2,
                {{.command = "AI732", .reply = R"({"result": "ok", "result_text": "", "recently_videos": []})"}}});
  // The reply is well formed and lists one video, so the page gets a record to show and the
  // failure comes only when its clip is fetched.
  AddToGallery({"feed/spread_broken", open, Stage::SignedIn, 3, {{.command = "AI732", .reply = kMissingClip}}});
  // This reply names its own hosts and its video carries a tag, which the broken one does not.
  AddToGallery({"feed/spread_challenge", open, Stage::SignedIn, 3, {{.command = "AI732", .reply = kChallengeVideo}}});
}

}  // namespace Trovi
