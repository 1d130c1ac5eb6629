#include "feed/module.h"

#include "engine/scene/gallery.h"
#include "feed/comments/ui_comment_cell.h"
#include "feed/comments/ui_comment_popup.h"
#include "feed/full_screen/ui_full_video_cell.h"
#include "feed/full_screen/video_list_params.h"
#include "feed/list_cache/video_list_download_manager.h"
#include "feed/player/media_player_pool.h"

namespace Trovi {
namespace {

constexpr char kGalleryVideo[] = "46";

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
constexpr char kComments[] = R"({"result": "ok", "result_text": "", "comments": [
  {"id": 1, "mb_no": 9005, "content": "몬스터 어디서 잡았어요?", "created_at": "2026-03-01 10:00:00",
   "user": {"mb_nick": "바다소년", "profile_img_url": "", "is_following": "false"}},
  {"id": 2, "mb_no": 9008, "content": "노을이 정말 예쁘네요 😍 저도 다음 주에 가 보려고요. 퇴근길에 이런 하늘을 보면 하루 피로가 다 풀리는 것 같아요!",
   "created_at": "2026-03-01 10:30:00", "user": {"mb_nick": "야식왕", "profile_img_url": "", "is_following": "true"}},
  {"id": 3, "mb_no": 9007, "content": "A&B + 100% 공감", "created_at": "2026-03-01 11:00:00",
   "user": {"mb_nick": "슛돌이", "profile_img_url": "", "is_following": "false"}}]})";
constexpr char kNoComments[] = R"({"result": "ok", "result_text": "", "comments": []})";

void AddGalleryEntries() {
  using Stage = GalleryEntry::Stage;
  AddToGallery({"feed/full_screen", OpenLatestFeed, Stage::Home, 3});
  AddToGallery({"feed/full_screen_own", OpenOwnFeed, Stage::Home, 3});
  AddToGallery({"feed/full_screen_empty", OpenLatestFeed, Stage::Home, 2, {{.command = "AI762", .reply = kNoVideos}}});
  AddToGallery({"feed/full_screen_loading", OpenLatestFeed, Stage::Home, 1, {{.command = "AI762", .holdSeconds = 5}}});
  AddToGallery(
      {"feed/full_screen_error", OpenLatestFeed, Stage::Home, 3, {{.command = "AI762", .reply = kBrokenVideo}}});
  const Action comments = [] { UICommentPopUp::Open(std::stoull(kGalleryVideo)); };
  AddToGallery({"feed/comments", comments, Stage::SignedIn, 1, {{.command = "AI725", .reply = kComments}}});
  AddToGallery({"feed/comments_empty", comments, Stage::SignedIn, 1, {{.command = "AI725", .reply = kNoComments}}});
  AddToGallery({"feed/comments_loading", comments, Stage::SignedIn, 1, {{.command = "AI725", .holdSeconds = 5}}});
}

}  // namespace

void RegisterFeedModule() {
  RegisterComponents<MediaPlayerPullManager, VideoListDownLoadManager>();
  RegisterComponents<UIFullVideoListPopUp, UIFullVideoCell, UICommentPopUp, UICommentCell>();
  AddGalleryEntries();
}

}  // namespace Trovi
