#include "feed/full_screen/registration.h"

#include "engine/scene/gallery.h"
#include "feed/full_screen/ui_full_video_cell.h"
#include "feed/full_screen/video_list_params.h"
#include "feed/list_cache/ui_video_cell.h"
#include "feed/list_cache/video_comment_download_manager.h"
#include "feed/list_cache/video_list_download_manager.h"

namespace Trovi {
namespace {

// The gallery's feeds page their videos from the gallery's server, as a feed opened on an empty list does.
void OpenLatestFeed() {
  auto list = std::make_shared<UIFullVideoListPopUp::GetVidesListParam>();
  list->DataType = "latest";
  list->TotalPage = 1;
  UIFullVideoListPopUp::Open(list, 0, true);
}

void OpenOwnFeed() {
  auto list = std::make_shared<UIFullVideoListPopUp::GetMyVidesListParam>();
  list->TotalPage = 1;
  UIFullVideoListPopUp::Open(list, 0, true);
}

constexpr char kNoVideos[] =
    R"({"result": "ok", "result_text": "", "is_page": 1, "total_count": 0, "total_page": 1, "videos": []})";
constexpr char kBrokenVideo[] = R"({"result": "ok", "result_text": "", "is_page": 1, "total_count": 1,
  "total_page": 1, "videos": [{"idx": 46, "mb_no": 9002, "memo": "퇴근길에 만난 남산 노을 #노을", "comment_flag": "true",
  "like_cnt": 173, "share_cnt": 10, "comment_cnt": 7, "video_url": "videos/missing.mp4", "is_like": "false",
  "user": {"mb_nick": "노을사냥꾼", "profile_img_url": "", "is_following": "false"},
  "sound": {"singer_name": "", "title": "", "album_image_url": ""}}]})";
}  // namespace

void RegisterFullScreenFeed() {
  RegisterComponents<VideoListDownLoadManager, VideoCommentDownLoadManager, UIVideoCell, UIFullVideoListPopUp,
                     UIFullVideoCell>();
  using Stage = GalleryEntry::Stage;
  AddToGallery({"feed/full_screen", OpenLatestFeed, Stage::Home, 3});
  AddToGallery({"feed/full_screen_own", OpenOwnFeed, Stage::Home, 3});
  AddToGallery({"feed/full_screen_empty", OpenLatestFeed, Stage::Home, 2, {{.command = "AI762", .reply = kNoVideos}}});
  AddToGallery({"feed/full_screen_loading", OpenLatestFeed, Stage::Home, 1, {{.command = "AI762", .holdSeconds = 5}}});
  AddToGallery(
      {"feed/full_screen_error", OpenLatestFeed, Stage::Home, 3, {{.command = "AI762", .reply = kBrokenVideo}}});
}

}  // namespace Trovi
