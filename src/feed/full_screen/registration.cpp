/*
 * Makes the feed's component types known to the engine and adds gallery entries that open the feed
 * or its cells in a chosen state. Each entry pairs a function, passed but not called here, with a
 * stage and, for some, a canned reply to one command. The feed entries start from an empty list,
 * so what appears depends on the reply to its first page.
 */
#include "feed/full_screen/registration.h"

#include "engine/scene/gallery.h"
#include "engine/scene/resources.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "feed/full_screen/ui_full_video_cell.h"
#include "feed/full_screen/video_list_params.h"
#include "feed/list_cache/ui_video_cell.h"
#include "feed/list_cache/video_comment_download_manager.h"
#include "feed/list_cache/video_list_download_manager.h"

namespace Trovi {
namespace {

// The gallery's feeds page their videos from the gallery's server, as a feed opened on an empty list does.
void OpenLatestFeed() {
  // A new list on each call matters: a feed already open compares list pointers in Show and
  // forgets the old one only when they differ.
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
// SoundEnable puts the contents prefix before the relative video_url, so it is the player that
// reports the failure. With title and album address both empty, SetData hides the song line.
constexpr char kBrokenVideo[] = R"({"result": "ok", "result_text": "", "is_page": 1, "total_count": 1,
  "total_page": 1, "videos": [{"idx": 46, "mb_no": 9002, "memo": "퇴근길에 만난 남산 노을 #노을", "comment_flag": "true",
  "like_cnt": 173, "share_cnt": 10, "comment_cnt": 7, "video_url": "videos/missing.mp4", "is_like": "false",
  "user": {"mb_nick": "노을사냥꾼", "profile_img_url": "", "is_following": "false"},
  "sound": {"singer_name": "", "title": "", "album_image_url": ""}}]})";

// Counts arrive as finished text, such as "12,530"; nothing here formats them.
void FillVideoCell(const Ref<UIVideoCell>& cell, std::string_view nickname, std::string_view tags,
                   std::string_view likes, std::string_view comments) {
  cell->_nickname->SetText(nickname);
  cell->_hashTag->SetText(tags);
  cell->_likeCount->SetText(likes);
  cell->_commentCount->SetText(comments);
}

// A cell has no behaviour of its own, so the sample fills it as a list of cached videos would.
void ShowVideoCells() {
  const auto stage = SceneObject::Instantiate("gallery/fullvideo/VideoCellStage");
  const auto loaded = stage->Child<UIVideoCell>("Loaded_Cell");
  loaded->_thumbnail->SetTexture(Resources::LoadTexture("art/scenes/town"));
  FillVideoCell(loaded, "노을사냥꾼", "#노을 #남산 #퇴근길", "173", "7");
  // No thumbnail is set on this cell, unlike the loaded one.
  FillVideoCell(stage->Child<UIVideoCell>("Waiting_Cell"), "아주아주긴닉네임을가진몬스터헌터",
                "#서울시청 #트로비 #몬스터 #산책", "12,530", "1,024");
}

}  // namespace

void RegisterFullScreenFeed() {
  RegisterComponents<VideoListDownLoadManager, VideoCommentDownLoadManager, UIVideoCell, UIFullVideoListPopUp,
                     UIFullVideoCell>();
  using Stage = GalleryEntry::Stage;
  AddToGallery({"feed/video_cell", ShowVideoCells, Stage::Empty, 1});
  AddToGallery({"feed/full_screen", OpenLatestFeed, Stage::Home, 3});
  AddToGallery({"feed/full_screen_own", OpenOwnFeed, Stage::Home, 3});
  AddToGallery({"feed/full_screen_empty", OpenLatestFeed, Stage::Home, 2, {{.command = "AI762", .reply = kNoVideos}}});
  // While the reply is held the list is empty and still asking, which is when ShowLooks picks the
  // spinner.
  AddToGallery({"feed/full_screen_loading", OpenLatestFeed, Stage::Home, 1, {{.command = "AI762", .holdSeconds = 5}}});
  AddToGallery(
      {"feed/full_screen_error", OpenLatestFeed, Stage::Home, 3, {{.command = "AI762", .reply = kBrokenVideo}}});
}

}  // namespace Trovi
